// The simulator's log: one line per event on stderr.
#ifndef TG_SIM_SIM_LOG_H
#define TG_SIM_SIM_LOG_H

#include <string>

namespace tgsim {

void simLog(const std::string &line);

} // namespace tgsim

#endif
