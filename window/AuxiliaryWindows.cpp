#include "window/AuxiliaryWindows.h"

#include "compare/ImageComparisonWidget.h"
#include "dxf/DxfWindow.h"

namespace {

// stand-in: the overlay and live comparison windows are not part of the
// program yet, so they cannot be opened.
class ProgramWindows : public AuxiliaryWindowFactory
{
public:
    QWidget *create(AuxiliaryWindowKind kind, QWidget *parent, double calibration, const QString &unit) override
    {
        switch (kind) {
        case AuxiliaryWindowKind::Compare:
            return new ImageComparisonWidget(parent);
        case AuxiliaryWindowKind::Dxf:
            return new DxfWindow(parent, calibration, unit);
        case AuxiliaryWindowKind::Overlay:
        case AuxiliaryWindowKind::LiveComparison:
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
