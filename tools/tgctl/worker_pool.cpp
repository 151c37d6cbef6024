// SPDX-License-Identifier: Apache-2.0
#include "worker_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace tgctl {

namespace {

using Clock = std::chrono::steady_clock;

// The parent's view of one worker process: its two pipe ends, the partial line read so far, the
// job it is working on and the time by which that job must be answered.
struct Worker {
    pid_t pid = -1;
    int jobs = -1;     // parent's end: job numbers go out
    int results = -1;  // parent's end: result lines come in
    // Holds the bytes read from the worker after its last LF, since one line can arrive split over
    // several reads.
    std::string pending;
    // The index of the job that was sent and not yet answered; empty while the worker is idle.
    std::optional<std::size_t> busy;
    Clock::time_point deadline;
};

// Loops until the whole text is written, since a pipe write may take only part of it. EINTR
// retries, while an error or a zero-byte write returns false.
bool writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Sets the descriptor to -1 after closing it, so a second call does nothing and checks for >= 0
// see it as closed.
void closeFd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// The worker's side: job numbers in, one line per job out, until EOF.
[[noreturn]] void serve(int jobs, int results, const WorkerSetup& setup) {
    // Setup runs once in the child, before any job is read, so a library bound there serves every
    // later job.
    const Job job = setup();
    std::string pending;
    char buffer[64];
    for (;;) {
        const std::size_t end = pending.find('\n');
        if (end != std::string::npos) {
            // A job number ends at its LF. Any further numbers already read stay in pending and
            // are handled before the next read.
            const std::size_t index = std::stoul(pending.substr(0, end));
            pending.erase(0, end + 1);
            if (!writeAll(results, job(index))) {
                ::_exit(1);
            }
            continue;
        }
        // EOF on the job pipe means the parent has no more work. The worker then exits with status
        // 0 through _exit, so atexit handlers and stdio buffers copied from the parent are not run
        // in the child.
        const ssize_t n = ::read(jobs, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ::_exit(0);
        }
        pending.append(buffer, static_cast<std::size_t>(n));
    }
}

// Creates both pipes with close-on-exec and forks. The parent keeps the write end for jobs and the
// read end for results.
Worker startWorker(const std::vector<Worker>& others, const WorkerSetup& setup) {
    int jobPipe[2];
    int resultPipe[2];
    if (::pipe2(jobPipe, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    if (::pipe2(resultPipe, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(jobPipe[0]);
        ::close(jobPipe[1]);
        throw std::system_error(error, std::generic_category(), "pipe");
    }
    // Nothing buffered may be written twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int error = errno;
        for (const int fd : {jobPipe[0], jobPipe[1], resultPipe[0], resultPipe[1]}) {
            ::close(fd);
        }
        throw std::system_error(error, std::generic_category(), "fork");
    }
    if (pid == 0) {
        // The child closes the parent's ends of every earlier worker's pipes. Otherwise this child
        // would still hold a job pipe open after the parent closed it, and that earlier worker
        // would never see EOF.
        for (const Worker& other : others) {
            ::close(other.jobs);
            ::close(other.results);
        }
        ::close(jobPipe[1]);
        ::close(resultPipe[0]);
        serve(jobPipe[0], resultPipe[1], setup);
    }
    ::close(jobPipe[0]);
    ::close(resultPipe[1]);
    Worker worker;
    worker.pid = pid;
    worker.jobs = jobPipe[1];
    worker.results = resultPipe[0];
    return worker;
}

class Pool {
public:
    Pool(std::size_t count, const JobDone& done, std::chrono::seconds jobWait)
        : m_count(count), m_done(done), m_jobWait(jobWait) {}

    void start(unsigned workers, const WorkerSetup& setup) {
        // Starts no more workers than there are jobs: with 5 jobs and 8 requested, 5 are started.
        const std::size_t started = std::min<std::size_t>(workers, m_count);
        for (std::size_t i = 0; i < started; ++i) {
            m_workers.push_back(startWorker(m_workers, setup));
            // Each worker gets its first job as soon as it is forked.
            assign(m_workers.back());
        }
    }

    void run() {
        // Loops until every worker's result pipe is closed, which happens through end() when a
        // worker exits or is killed.
        while (
            std::any_of(m_workers.begin(), m_workers.end(), [](const Worker& w) { return w.results >= 0; })) {
            std::vector<pollfd> fds;
            std::vector<Worker*> polled;
            Clock::time_point nearest = Clock::time_point::max();
            for (Worker& worker : m_workers) {
                if (worker.results >= 0) {
                    fds.push_back({worker.results, POLLIN, 0});
                    polled.push_back(&worker);
                    if (worker.busy) {
                        nearest = std::min(nearest, worker.deadline);
                    }
                }
            }
            // Waits until the nearest deadline of a busy worker, or for one jobWait when no worker
            // is busy.
            const auto wait =
                nearest == Clock::time_point::max()
                    ? std::chrono::milliseconds(m_jobWait)
                    : std::chrono::duration_cast<std::chrono::milliseconds>(nearest - Clock::now());
            const int ready =
                ::poll(fds.data(), fds.size(), static_cast<int>(std::max<long long>(wait.count(), 0) + 1));
            if (ready < 0 && errno != EINTR) {
                throw std::system_error(errno, std::generic_category(), "poll");
            }
            for (std::size_t i = 0; i < fds.size(); ++i) {
                // Any event, including a hang-up, goes to receive, where a read of zero bytes ends
                // the worker.
                if (fds[i].revents != 0) {
                    receive(*polled[i]);
                } else if (polled[i]->busy && Clock::now() >= polled[i]->deadline) {
                    ::kill(polled[i]->pid, SIGKILL);
                    end(*polled[i]);
                }
            }
        }
        // Jobs no worker was left to take end without a line.
        for (; m_next < m_count; ++m_next) {
            m_done(m_next, std::nullopt);
        }
        for (Worker& worker : m_workers) {
            int status = 0;
            // Reaps each worker, retrying when a signal interrupts the wait.
            while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }

private:
    void assign(Worker& worker) {
        // While jobs are left, the next index goes out and the deadline restarts. Otherwise the
        // job pipe is closed, which lets the worker read EOF and exit.
        if (m_next < m_count && writeAll(worker.jobs, std::to_string(m_next) + '\n')) {
            worker.busy = m_next++;
            worker.deadline = Clock::now() + m_jobWait;
            return;
        }
        closeFd(worker.jobs);
    }

    void receive(Worker& worker) {
        char buffer[4096];
        const ssize_t n = ::read(worker.results, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            return;
        }
        if (n <= 0) {
            end(worker);
            return;
        }
        worker.pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end = worker.pending.find('\n'); end != std::string::npos;
             end = worker.pending.find('\n')) {
            // Each complete line answers the worker's current job, and the worker then gets the
            // next job.
            const std::string line = worker.pending.substr(0, end);
            worker.pending.erase(0, end + 1);
            // A line that arrives while no job is pending is dropped.
            if (worker.busy) {
                const std::size_t index = *worker.busy;
                worker.busy.reset();
                m_done(index, line);
            }
            assign(worker);
        }
    }

    // The worker is gone (or given up on): its job ends without a line.
    void end(Worker& worker) {
        // Closing both ends makes run() stop polling this worker.
        closeFd(worker.results);
        closeFd(worker.jobs);
        if (worker.busy) {
            const std::size_t index = *worker.busy;
            worker.busy.reset();
            m_done(index, std::nullopt);
        }
    }

    std::size_t m_count;
    // The callback is held by reference, so it must outlive run(); runInWorkers keeps it alive for
    // that whole call.
    const JobDone& m_done;
    std::chrono::seconds m_jobWait;
    std::vector<Worker> m_workers;
    std::size_t m_next = 0;
};

}  // namespace

void runInWorkers(std::size_t count, unsigned workers, const WorkerSetup& setup, const JobDone& done,
                  std::chrono::seconds jobWait) {
    // start must come before run, since run only polls the workers that start created.
    Pool pool(count, done, jobWait);
    pool.start(workers, setup);
    pool.run();
}

}  // namespace tgctl
