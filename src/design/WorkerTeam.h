// A fixed team of threads that runs one batch of numbered tasks at a time. The thread that
// calls Run works in the team too, so a team of one thread runs everything on the caller.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class CWorkerTeam {
public:
    // task(index, worker): worker numbers the thread from 0 to Size() - 1, so that a task may
    // keep its scratch data per thread.
    using Task = std::function<void(std::size_t index, int worker)>;

    explicit CWorkerTeam(int threads);
    ~CWorkerTeam();
    CWorkerTeam(const CWorkerTeam&) = delete;
    CWorkerTeam& operator=(const CWorkerTeam&) = delete;

    int Size() const { return static_cast<int>(m_helpers.size()) + 1; }

    // Runs task for every index below count, in any order and on any thread of the team, and
    // returns once all have run. An exception of a task is thrown again here.
    void Run(std::size_t count, const Task& task);

private:
    void Help(int worker);
    void Work(int worker);

    std::vector<std::thread> m_helpers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const Task* m_task = nullptr;
    std::size_t m_count = 0;
    std::atomic<std::size_t> m_next{0};
    unsigned m_batch = 0; // counts the batches, so that a helper takes each batch once
    int m_working = 0;    // helpers still in the current batch
    bool m_stop = false;
    std::exception_ptr m_failure;
};
