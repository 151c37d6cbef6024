#include "ui/ProcessExit.h"

#include <cstdio>
#include <cstdlib>

#include "ui/UiScript.h"

namespace ui {

void ExitProcess(int status) {
  if (UiScript* script = UiScript::active()) {
    script->recordExit(status);
    throw ProcessExit{status};
  }
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace ui
