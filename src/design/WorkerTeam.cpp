/*
 * Runs numbered tasks over a fixed team of threads. Helper threads sleep until Run bumps the batch
 * counter. Then every thread, the caller included as worker 0, claims indices from one atomic
 * counter until it passes the count.
 */
#include "design/WorkerTeam.h"

CWorkerTeam::CWorkerTeam(int threads) {
    // Helpers are workers 1 to threads - 1; a count of 1 or less starts none.
    for (int i = 1; i < threads; ++i)
        m_helpers.emplace_back([this, i] { Help(i); });
}

CWorkerTeam::~CWorkerTeam() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_helpers)
        t.join();
}

void CWorkerTeam::Run(std::size_t count, const Task& task) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_task = &task;
        m_count = count;
        m_next = 0;
        m_working = static_cast<int>(m_helpers.size());
        m_failure = nullptr;
        ++m_batch;
    }
    m_wake.notify_all();
    Work(0);
    std::unique_lock<std::mutex> lock(m_mutex);
    // Only helpers count in m_working, since the caller's share ended when Work(0) returned;
    // waiting for them keeps the task alive while they use it.
    m_done.wait(lock, [this] { return m_working == 0; });
    m_task = nullptr;
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void CWorkerTeam::Help(int worker) {
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Comparing with the last batch seen lets a helper skip a batch it already ran and
            // still catch one posted before it began to wait.
            m_wake.wait(lock, [&] { return m_stop || m_batch != seen; });
            if (m_stop)
                return;
            seen = m_batch;
        }
        Work(worker);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_working;
        }
        m_done.notify_one();
    }
}

void CWorkerTeam::Work(int worker) {
    for (;;) {
        const std::size_t i = m_next.fetch_add(1);
        if (i >= m_count)
            return;
        try {
            (*m_task)(i, worker);
        } catch (...) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_failure)
                m_failure = std::current_exception();
            // Pushing m_next to the end stops further claims; tasks already claimed on other
            // threads still finish.
            m_next = m_count;
        }
    }
}
