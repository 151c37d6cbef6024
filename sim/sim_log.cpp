#include "sim_log.h"

#include <cstdio>

namespace tgsim {

void simLog(const std::string& line) {
    std::fprintf(stderr, "t410-sim: %s\n", line.c_str());
}

}  // namespace tgsim
