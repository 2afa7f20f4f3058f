#include "Platform/Graphics/RasterWorker.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Platform/Core/MainLoop.h"

namespace engine::detail {

RasterWorker::~RasterWorker() {
    {
        const std::lock_guard lock(_mutex);
        _queued.clear();
    }
    _thread = {};
}

void RasterWorker::Submit(std::shared_ptr<Picture> picture, PixelSize size) {
    _held.push_back({std::move(picture), size, std::nullopt});
}

void RasterWorker::Start() {
    if (_held.empty()) {
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        std::ranges::move(_held, std::back_inserter(_queued));
    }
    _held.clear();
    if (!_thread.joinable()) {
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    _submitted.notify_one();
}

std::vector<RasterWorker::Job> RasterWorker::TakeFinished() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_finished, {});
}

void RasterWorker::Await() {
    Start();
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _queued.empty() && !_working; });
}

void RasterWorker::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_submitted.wait(lock, stop, [this] { return !_queued.empty(); })) {
        Job job = std::move(_queued.front());
        _queued.pop_front();
        _working = true;
        lock.unlock();
        try {
            job.raster = _cache.Rasterize(*job.picture, job.size);
        } catch (...) {
            // As on the main thread, where the frame's painting logs it: the picture then counts as broken.
            MainLoop::ReportFailure("rasterising art");
        }
        lock.lock();
        _working = false;
        _finished.push_back(std::move(job));
        if (!stop.stop_requested()) {
            // The loop may rest meanwhile; the next frame takes the art. Posted before anyone waiting hears that the
            // job is done, so that a stepped run finds the same frames asked for every time.
            MainLoop::Post([] {});
        }
        _done.notify_all();
    }
}

} // namespace engine::detail
