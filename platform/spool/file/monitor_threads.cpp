// SPDX-License-Identifier: Apache-2.0
#include "monitor_threads.h"

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace spool {
namespace {

// How long a thread without work waits for the next document before it
// ends; a program that reads a printer now and then keeps no thread longer.
constexpr std::chrono::seconds kIdleLife{5};

class MonitorThreads {
public:
    // Never destroyed: idle threads may still wait on it while the program ends.
    static MonitorThreads& instance() {
        static MonitorThreads* const threads = new MonitorThreads;
        return *threads;
    }

    int run(std::function<void()> work) {
        std::unique_lock lock(m_mutex);
        if (!m_idle.empty()) {
            Worker* worker = m_idle.back();
            m_idle.pop_back();
            worker->work = std::move(work);
            worker->wake.notify_one();
            return 0;
        }
        Worker& worker = m_workers.emplace_back();
        worker.work = std::move(work);
        try {
            std::thread([this, &worker] { serve(worker); }).detach();
        } catch (const std::system_error& error) {
            m_workers.pop_back();
            return error.code().value();
        }
        return 0;
    }

private:
    struct Worker {
        std::function<void()> work;
        std::condition_variable wake;
    };

    // Does the worker's work, then waits for more until kIdleLife passes.
    void serve(Worker& worker) {
        std::unique_lock lock(m_mutex);
        for (;;) {
            std::function<void()> work = std::move(worker.work);
            worker.work = nullptr;
            lock.unlock();
            work();
            work = nullptr;
            lock.lock();
            m_idle.push_back(&worker);
            if (!worker.wake.wait_for(lock, kIdleLife, [&] { return worker.work != nullptr; })) {
                std::erase(m_idle, &worker);
                break;
            }
        }
        m_workers.remove_if([&](const Worker& each) { return &each == &worker; });
    }

    MonitorThreads() { ::pthread_atfork(lockForFork, unlockAfterFork, forgetThreadsAfterFork); }

    // A forked child has none of the parent's threads: it starts its own.
    static void lockForFork() { instance().m_mutex.lock(); }
    static void unlockAfterFork() { instance().m_mutex.unlock(); }
    static void forgetThreadsAfterFork() {
        MonitorThreads& threads = instance();
        threads.m_idle.clear();
        threads.m_mutex.unlock();
    }

    std::mutex m_mutex;
    std::list<Worker> m_workers;  // every thread's slot (a forked child keeps its parent's, unused)
    std::vector<Worker*> m_idle;  // threads waiting for work, the latest last
};

}  // namespace

int runOnMonitorThread(std::function<void()> work) {
    return MonitorThreads::instance().run(std::move(work));
}

}  // namespace spool
