#include "window/AuxiliaryWindows.h"

namespace {

// stand-in: the compare, overlay, live comparison and DXF windows are not
// part of the program yet, so none of them can be opened.
class ProgramWindows : public AuxiliaryWindowFactory
{
public:
    QWidget *create(AuxiliaryWindowKind, QWidget *, double, const QString &) override { return nullptr; }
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
