#include "Platform/Graphics/RasterWorker.h"

#include <utility>

namespace engine::detail {

RasterWorker::~RasterWorker() {
    {
        const std::lock_guard lock(_mutex);
        _queued.clear();
    }
    _thread = {};
}

void RasterWorker::Submit(std::shared_ptr<Picture> picture, PixelSize size) {
    {
        const std::lock_guard lock(_mutex);
        _queued.push_back({std::move(picture), size, std::nullopt});
    }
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
        job.raster = _cache.Rasterize(*job.picture, job.size);
        lock.lock();
        _working = false;
        _finished.push_back(std::move(job));
        _done.notify_all();
    }
}

} // namespace engine::detail
