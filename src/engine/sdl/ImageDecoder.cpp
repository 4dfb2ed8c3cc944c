/*
 * Loads image files on worker threads and hands each result over by path. Request puts a path in
 * both jobs_ and queue_; Work pops it from queue_, decodes it without holding the lock, then
 * stores the result in its job, which stays until Take removes it. So a path in both is still
 * waiting, and one in jobs_ alone is being decoded or done. mutex_ guards both containers and
 * stop_.
 */
#include "engine/sdl/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace eng {

void ImageDecoder::SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void ImageDecoder::Desaturate(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // pitch is the row length in bytes and can exceed w * 4, so the row is found by byte
        // offset before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            // The weights add up to 1, so white stays 255; pure red (255, 0, 0) gives 76.245,
            // stored as 76.
            const auto v = static_cast<Uint8>(std::lround(0.299f * r + 0.587f * g + 0.114f * b));
            row[x] = SDL_MapRGBA(s->format, v, v, v, a);
        }
    }
    SDL_UnlockSurface(s);
}

ImageDecoder::ImageDecoder(int threads, bool grey) : grey_(grey) {
    // A count of 0 or less still starts one worker. grey_ is set before any thread exists, so
    // workers read it without the lock.
    for (int i = 0; i < std::max(1, threads); ++i) {
        SDL_Thread* t = SDL_CreateThread(
            [](void* self) {
                static_cast<ImageDecoder*>(self)->Work();
                return 0;
            },
            "image decoder", this);
        if (t != nullptr) {
            workers_.push_back(t);
        }
    }
}

ImageDecoder::~ImageDecoder() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // A worker in mid-decode finishes that image before it sees stop_, so this can wait that long.
    for (SDL_Thread* t : workers_) {
        SDL_WaitThread(t, nullptr);
    }
}

void ImageDecoder::Request(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        if (path.empty() || !jobs_.try_emplace(path).second) {
            return;
        }
        queue_.push_back(path);
    }
    wake_.notify_one();
}

bool ImageDecoder::IsRequested(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return jobs_.count(path) != 0;
}

bool ImageDecoder::IsReady(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto it = jobs_.find(path);
    // A failed decode counts as done too; Take then returns null with the error.
    return it != jobs_.end() && it->second.done;
}

void ImageDecoder::Hurry(const std::string& path) {
    std::lock_guard lock(mutex_);
    if (const auto queued = std::find(queue_.begin(), queue_.end(), path); queued != queue_.end()) {
        // Moves one entry and keeps the order of the rest: hurrying c in a, b, c, d gives c, a, b,
        // d.
        std::rotate(queue_.begin(), queued, queued + 1);
    }
}

ImageDecoder::SurfacePtr ImageDecoder::Take(const std::string& path, std::string& error) {
    std::unique_lock lock(mutex_);
    auto it = jobs_.find(path);
    if (it == jobs_.end()) {
        error = "not requested";
        return nullptr;
    }
    if (const auto queued = std::find(queue_.begin(), queue_.end(), path); queued != queue_.end()) {
        // Not started: decoding it here is sooner than waiting behind the others.
        queue_.erase(queued);
        jobs_.erase(it);
        // With the path gone from both containers no worker can pick it up, so the slow load needs
        // no lock.
        lock.unlock();
        SurfacePtr surface(IMG_Load(path.c_str()));
        error = surface == nullptr ? IMG_GetError() : "";
        return surface;
    }
    // The wait releases the lock, and a Request made meanwhile can rehash jobs_ and invalidate it,
    // so the path is looked up again here and below.
    finished_.wait(lock, [&] { return jobs_.at(path).done; });
    it = jobs_.find(path);
    SurfacePtr surface = std::move(it->second.surface);
    error = std::move(it->second.error);
    jobs_.erase(it);
    return surface;
}

size_t ImageDecoder::Pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

std::optional<std::string> ImageDecoder::AnyReady() const {
    std::lock_guard lock(mutex_);
    for (const auto& [path, job] : jobs_) {
        if (job.done) {
            return path;
        }
    }
    return std::nullopt;
}

void ImageDecoder::Work() {
    for (;;) {
        std::string path;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (stop_) {
                return;
            }
            path = std::move(queue_.front());
            queue_.pop_front();
        }
        // SDL keeps its error text per thread: it is read here, where the decode failed.
        SurfacePtr surface(IMG_Load(path.c_str()));
        const std::string error = surface == nullptr ? IMG_GetError() : "";
        // The texture format every renderer takes as it is, so its upload is a plain copy.
        if (surface != nullptr && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
            if (SurfacePtr converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
                converted != nullptr) {
                surface = std::move(converted);
            }
        }
        // A failed conversion keeps the surface in its own format, which Desaturate can't read as
        // 32-bit pixels.
        if (surface != nullptr && grey_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
            Desaturate(surface.get());
        }
        {
            std::lock_guard lock(mutex_);
            Job& job = jobs_[path];
            job.surface = std::move(surface);
            job.error = error;
            job.done = true;
        }
        // Several Take calls may wait for different paths; waking just one could pick the wrong
        // one.
        finished_.notify_all();
    }
}

} // namespace eng
