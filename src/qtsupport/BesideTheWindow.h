// SPDX-License-Identifier: MIT
#pragma once

#include <QEventLoop>
#include <QThread>

#include <memory>
#include <utility>

// Runs work that may wait (a folder's lock, a slow disk, the print service) on a thread of its
// own while the window goes on answering, and returns when it is done. Work that touches no widget.
template <typename Work>
void runBesideTheWindow(Work&& work)
{
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create(std::forward<Work>(work)));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
}
