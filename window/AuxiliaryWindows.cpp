#include "window/AuxiliaryWindows.h"

#include "dxf/DxfWindow.h"

namespace {

// stand-in: the compare, overlay and live comparison windows are not part of
// the program yet, so only the DXF window can be opened.
class ProgramWindows : public AuxiliaryWindowFactory
{
public:
    QWidget *create(AuxiliaryWindowKind kind, QWidget *parent, double calibration, const QString &unit) override
    {
        if (kind == AuxiliaryWindowKind::Dxf)
            return new DxfWindow(parent, calibration, unit);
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
