#pragma once

#include <QThread>

#include <thread>

#include <pthread.h>

/// Starts one of the device link's two threads, under a name of at most 15 characters and at time-critical priority.
template <typename Work>
std::thread startLinkThread(const char* name, Work work) {
    return std::thread([name, work = std::move(work)] {
        pthread_setname_np(pthread_self(), name);
        QThread::currentThread()->setPriority(QThread::TimeCriticalPriority);
        work();
    });
}
