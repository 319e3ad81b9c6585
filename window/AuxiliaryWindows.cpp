/*
 * Creates the auxiliary window for a given kind through a replaceable factory: instance returns
 * the one last set, else the built-in one.
 */
#include "window/AuxiliaryWindows.h"

#include "compare/ImageComparisonWidget.h"
#include "compare/LiveComparisonWidget.h"
#include "compare/OverlayComparisonWidget.h"
#include "dxf/DxfWindow.h"

namespace {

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
            return new OverlayComparisonWidget(parent);
        case AuxiliaryWindowKind::LiveComparison:
            return new LiveComparisonWidget(parent);
        }
        // Reached only by a value outside the enumeration.
        return nullptr;
    }
};

// Not owned: whoever sets a factory keeps it alive and sets nullptr before it goes.
AuxiliaryWindowFactory *g_factory = nullptr;

} // namespace

AuxiliaryWindowFactory::~AuxiliaryWindowFactory() = default;

void AuxiliaryWindowFactory::set(AuxiliaryWindowFactory *factory)
{
    g_factory = factory;
}

AuxiliaryWindowFactory *AuxiliaryWindowFactory::instance()
{
    // Built on the first call and kept until the program ends, even while another factory is set.
    static ProgramWindows program;
    return g_factory ? g_factory : &program;
}
