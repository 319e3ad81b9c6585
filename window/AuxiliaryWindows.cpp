#include "window/AuxiliaryWindows.h"

#include "compare/ImageComparisonWidget.h"
#include "compare/LiveComparisonWidget.h"
#include "compare/OverlayComparisonWidget.h"

namespace {

// stand-in: the DXF window is not part of the program yet, so it cannot be
// opened.
class ProgramWindows : public AuxiliaryWindowFactory
{
public:
    QWidget *create(AuxiliaryWindowKind kind, QWidget *parent, double, const QString &) override
    {
        switch (kind) {
        case AuxiliaryWindowKind::Compare:
            return new ImageComparisonWidget(parent);
        case AuxiliaryWindowKind::Overlay:
            return new OverlayComparisonWidget(parent);
        case AuxiliaryWindowKind::LiveComparison:
            return new LiveComparisonWidget(parent);
        case AuxiliaryWindowKind::Dxf:
            break;
        }
        return nullptr;
    }
};

AuxiliaryWindowFactory *g_factory = nullptr;

} // namespace

AuxiliaryWindowFactory::~AuxiliaryWindowFactory() = default;

void AuxiliaryWindowFactory::set(AuxiliaryWindowFactory *factory)
{
    g_factory = factory;
}

AuxiliaryWindowFactory *AuxiliaryWindowFactory::instance()
{
    static ProgramWindows program;
    return g_factory ? g_factory : &program;
}
