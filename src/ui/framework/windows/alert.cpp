#include "ui/framework/windows/alert.h"

#include "base/not_built.h"

namespace QEL::Stavik::UI {

void Alert::Show(const Config&)
{
    NOT_BUILT();
}

}  // namespace QEL::Stavik::UI
