// The SDL renderer's image files: loading, prefetching off the game's thread, and uploading a slice of a
// large picture per frame.
#include "engine/base/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>

namespace eng {
namespace {

// What one frame copies into the textures of prefetched pictures, across as many as it reaches: about two
// milliseconds' worth, so a start-up's pages are in after a few frames and no frame pays for a large one.
constexpr size_t kUploadBytesPerFrame = 8u << 20;

} // namespace

// UploadSlice and LoadFile both pass every texture they make through here, so a picture looks the
// same whichever way it arrived.
void SdlRenderer::StyleTexture(SDL_Texture* texture) const {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Smooth scaling on the GPU; software targets (tests, screenshots) keep texels sharp and exact.
    SDL_SetTextureScaleMode(texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

// Reads, decodes and uploads in one blocking call. The size is written only on success; on null
// the outputs keep the caller's values.
SdlRenderer::TexturePtr SdlRenderer::LoadFile(const std::string& path, bool grey, int* width, int* height) {
    if (renderer_ == nullptr) {
        return nullptr;
    }
    // Prefetched pictures never come here: their textures are made a slice per frame.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return nullptr;
    }
    // Set as SDL's error because LoadTexture logs IMG_GetError, which reads the same error slot. A
    // side of exactly 8192 passes, 8193 is refused.
    if (loaded->w > kMaxTextureSide || loaded->h > kMaxTextureSide) {
        SDL_SetError("%dx%d is larger than %d pixels a side", loaded->w, loaded->h, kMaxTextureSide);
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    SDL_Surface* source = loaded;
    // Desaturate gets a 32-bit ARGB copy whatever format the file had. The loaded surface is freed
    // at once, so from here on source is the one surface left to free.
    if (grey) {
        source = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (source == nullptr) {
            return nullptr;
        }
        ImageDecoder::Desaturate(source);
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, source));
    if (texture != nullptr) {
        StyleTexture(texture.get());
        *width = source->w;
        *height = source->h;
    }
    // The texture holds its own copy of the pixels, so the surface can go whether or not the
    // texture was made.
    SDL_FreeSurface(source);
    return texture;
}

// The id is the vector's size after the push, so the first texture gets 1 and 0 stays free to mean
// failure. emplace would not replace an existing entry: both callers here have already found the
// path absent.
TextureId SdlRenderer::AddTexture(const std::string& path, TexturePtr texture, int width, int height) {
    TextureRecord record;
    record.path = path;
    record.texture = std::move(texture);
    record.width = width;
    record.height = height;
    textures_.push_back(std::move(record));
    const auto id = static_cast<TextureId>(textures_.size());
    texturesByPath_.emplace(path, id);
    return id;
}

TextureInfo SdlRenderer::LoadTexture(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    // A failed path is remembered as 0 and answers empty without touching the disk again. A path
    // whose id was out before its picture failed still answers with that id and size.
    if (auto it = texturesByPath_.find(path); it != texturesByPath_.end()) {
        if (it->second == 0) {
            return {};
        }
        const TextureRecord& record = textures_[it->second - 1];
        return {it->second, record.width, record.height};
    }
    // A picture being uploaded has already been taken out of the decoder, so it is looked for in
    // upload_ as well.
    const bool uploading = upload_ != nullptr && upload_->path == path;
    if (uploading || (decoder_ != nullptr && decoder_->IsRequested(path))) {
        // On its way: the caller gets the id and size now, the texture arrives in a later frame.
        Vector2Int size;
        if (uploading) {
            size = {upload_->width, upload_->height};
        } else if (!ReadImageSize(path, size)) {
            // This stores 0 for the path, so if the decoder still hands over a picture for it,
            // Deliver drops it.
            Fail(path, "not a picture");
            return {};
        } else {
            decoder_->Hurry(path);
        }
        // The record has a size but no texture. While pending is set, TextureFor returns null and
        // DrawsNothing returns true; Deliver or Fail clears it.
        TextureRecord record;
        record.path = path;
        record.pending = true;
        record.prefetched = true;
        record.width = size.x;
        record.height = size.y;
        textures_.push_back(std::move(record));
        const auto id = static_cast<TextureId>(textures_.size());
        texturesByPath_.emplace(path, id);
        return {id, size.x, size.y};
    }
    int w = 0, h = 0;
    TexturePtr texture = LoadFile(path, false, &w, &h);
    if (texture == nullptr) {
        Log::Warning("Renderer: can't load image '" + path + "' (" + IMG_GetError() + "); drawing a placeholder");
        texturesByPath_.emplace(path, 0);
        return {};
    }
    return {AddTexture(path, std::move(texture), w, h), w, h};
}

// Three cases: a path nobody asked for yet gets a new record, a path marked 0 drops the texture,
// and a path with an id has its waiting record filled in.
void SdlRenderer::Deliver(const std::string& path, TexturePtr texture, int width, int height) {
    const auto it = texturesByPath_.find(path);
    if (it == texturesByPath_.end()) {
        textures_[AddTexture(path, std::move(texture), width, height) - 1].prefetched = true;
        return;
    }
    if (it->second == 0) {
        return; // found unreadable when it was first asked for, and said so then
    }
    TextureRecord& record = textures_[it->second - 1];
    if (record.width != width || record.height != height) {
        // Its sprites measured it by the file's header; a picture of another size would draw misplaced.
        Log::Warning("Renderer: image '" + path + "' decoded at another size than its header says; not drawn");
        // The id stays valid but draws nothing. Clearing the path keeps TextureFor from loading
        // the file again by itself.
        record.pending = false;
        record.unreadable = true;
        record.path.clear();
        return;
    }
    record.texture = std::move(texture);
    record.pending = false;
}

// A null texture means the grey copy failed: greyPending is cleared all the same, so TextureFor
// falls back to the colour texture. greyTried stays set, so no second attempt follows.
void SdlRenderer::DeliverGrey(const std::string& path, TexturePtr texture) {
    const auto it = texturesByPath_.find(path);
    if (it == texturesByPath_.end() || it->second == 0) {
        return;
    }
    TextureRecord& record = textures_[it->second - 1];
    record.grey = std::move(texture);
    record.greyPending = false;
}

// A path not handed out yet is stored as 0, and later loads answer empty. One already stored as 0
// was logged before, so nothing is said again.
void SdlRenderer::Fail(const std::string& path, const std::string& error) {
    const auto it = texturesByPath_.find(path);
    if (it == texturesByPath_.end()) {
        Log::Warning("Renderer: can't load image '" + path + "' (" + error + "); drawing a placeholder");
        texturesByPath_.emplace(path, 0);
        return;
    }
    if (it->second != 0) {
        // Its id is out already: it stays a texture that draws nothing.
        Log::Warning("Renderer: can't load image '" + path + "' (" + error + "); not drawn");
        TextureRecord& record = textures_[it->second - 1];
        record.pending = false;
        record.unreadable = true;
        record.path.clear();
    }
}

// A path already in the map is ignored, including one stored as 0, so a failed picture is not
// decoded again.
void SdlRenderer::PrefetchTexture(const std::string& path) {
    if (renderer_ == nullptr || path.empty() || texturesByPath_.count(path) != 0 ||
        (upload_ != nullptr && upload_->path == path)) {
        return;
    }
    if (decoder_ == nullptr) {
        // Leaves a core for the game's own thread.
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        // hardware_concurrency may return 0 when the count is unknown; the clamp still gives one
        // worker. 4 cores give 3 workers, 8 cores give 4.
        decoder_ = std::make_unique<ImageDecoder>(std::clamp(cores - 1, 1, 4));
    }
    decoder_->Request(path);
}

size_t SdlRenderer::PendingPrefetches() const {
    return (decoder_ != nullptr ? decoder_->Pending() : 0) + (greyDecoder_ != nullptr ? greyDecoder_->Pending() : 0) +
           (upload_ != nullptr ? 1 : 0);
}

// The count is cut to what is left: asked for 300 rows at row 900 of 1000, it copies 100. The
// texture must have the surface's own format, since the bytes go over unconverted.
void SdlRenderer::UploadRows(Upload& upload, int rows) {
    SDL_Surface* s = upload.surface.get();
    rows = std::min(rows, upload.height - upload.row);
    if (rows <= 0) {
        return;
    }
    const SDL_Rect slice{0, upload.row, upload.width, rows};
    // Rows are stepped by pitch, not width, because a surface may pad its rows. The cast comes
    // before the multiplication so the offset is worked out in ptrdiff_t.
    SDL_UpdateTexture(upload.texture.get(), &slice,
                      static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(upload.row) * s->pitch, s->pitch);
    upload.row += rows;
}

// greyDecoder_ is made only once decoder_ exists, so the null check on decoder_ covers both, and
// UploadSlice relies on it when it uses decoder_ unchecked.
void SdlRenderer::AdvanceUpload() {
    if (renderer_ == nullptr || decoder_ == nullptr ||
        (upload_ == nullptr && decoder_->Pending() == 0 && (greyDecoder_ == nullptr || greyDecoder_->Pending() == 0))) {
        return;
    }
    // One budget is shared by all slices of the frame. With a pitch of 16384 bytes it covers 512
    // rows, so a picture 4096 rows high takes eight frames.
    size_t budget = kUploadBytesPerFrame;
    while (budget > 0 && UploadSlice(budget)) {
    }
}

// Picks a decoded picture if none is in progress, makes its texture if it has none, copies some
// rows, and delivers it after the last one. upload_ carries the state from frame to frame.
bool SdlRenderer::UploadSlice(size_t& budget) {
    if (upload_ == nullptr) {
        // A picture already asked for goes before the ones only prefetched.
        std::optional<std::string> ready;
        for (const TextureRecord& record : textures_) {
            if (record.pending && decoder_->IsReady(record.path)) {
                ready = record.path;
                break;
            }
        }
        if (!ready) {
            ready = decoder_->AnyReady();
        }
        ImageDecoder* from = decoder_.get();
        // Grey copies come last, when no colour picture is ready.
        if (!ready && greyDecoder_ != nullptr) {
            ready = greyDecoder_->AnyReady();
            from = greyDecoder_.get();
        }
        if (!ready) {
            return false;
        }
        const bool grey = from == greyDecoder_.get();
        std::string error;
        ImageDecoder::SurfacePtr surface = from->Take(*ready, error);
        if (surface == nullptr || surface->w > kMaxTextureSide || surface->h > kMaxTextureSide) {
            if (surface != nullptr) {
                error = std::to_string(surface->w) + "x" + std::to_string(surface->h) + " is larger than " +
                        std::to_string(kMaxTextureSide) + " pixels a side";
            }
            if (grey) {
                Log::Warning("Renderer: can't grey image '" + *ready + "' (" + error + "); drawn in colour");
                DeliverGrey(*ready, nullptr);
            } else {
                Fail(*ready, error);
            }
            // Nothing was copied, so the budget is untouched and the loop goes on to the next
            // picture in the same frame.
            return true;
        }
        upload_ = std::make_unique<Upload>();
        upload_->path = *ready;
        upload_->grey = grey;
        upload_->width = surface->w;
        upload_->height = surface->h;
        upload_->surface = std::move(surface);
    }
    if (upload_->texture == nullptr) {
        // New, or its renderer was made again (a resized offscreen surface): the rows start over.
        SDL_Surface* surface = upload_->surface.get();
        upload_->row = 0;
        upload_->texture = TexturePtr(
            SDL_CreateTexture(renderer_, surface->format->format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
        if (upload_->texture == nullptr) {
            // This renderer can't take the picture's format as it is: converted in one go instead.
            TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
            // upload_ is emptied before delivery so the next slice picks another picture; done
            // keeps the path, size and surface alive until the return.
            const std::unique_ptr<Upload> done = std::move(upload_);
            if (texture != nullptr) {
                StyleTexture(texture.get());
                if (done->grey) {
                    DeliverGrey(done->path, std::move(texture));
                } else {
                    Deliver(done->path, std::move(texture), done->width, done->height);
                }
            } else if (done->grey) {
                DeliverGrey(done->path, nullptr);
            } else {
                Fail(done->path, SDL_GetError());
            }
            // The whole picture went over at once, whatever its size, so the frame's uploading
            // ends here.
            budget = 0;
            return false;
        }
        StyleTexture(upload_->texture.get());
    }
    const size_t pitch = static_cast<size_t>(std::max(1, upload_->surface->pitch));
    // At least one row goes each time, so a row larger than the remaining budget still makes
    // progress. With 5000 bytes left and a pitch of 16384, one row is copied and the subtraction
    // below stops at 0 instead of wrapping.
    const int rows = std::min(upload_->height - upload_->row, static_cast<int>(std::max<size_t>(1, budget / pitch)));
    UploadRows(*upload_, rows);
    budget -= std::min(budget, static_cast<size_t>(rows) * pitch);
    if (upload_->row >= upload_->height) {
        const std::unique_ptr<Upload> done = std::move(upload_);
        if (done->grey) {
            DeliverGrey(done->path, std::move(done->texture));
        } else {
            Deliver(done->path, std::move(done->texture), done->width, done->height);
        }
    }
    return true;
}

// Null means an unknown id, a picture or grey copy still on its way, or one that could not be
// loaded; DrawsNothing tells the caller which ids to skip.
SDL_Texture* SdlRenderer::TextureFor(TextureId id, bool grey) {
    if (id == 0 || id > textures_.size()) {
        return nullptr;
    }
    TextureRecord& record = textures_[id - 1];
    if (record.pending) {
        return nullptr;
    }
    int w = 0, h = 0;
    // A record with a path but no texture is read from disk on the spot. A failure clears the
    // path, so later draws don't try and log again.
    if (record.texture == nullptr && !record.path.empty()) {
        record.texture = LoadFile(record.path, false, &w, &h);
        if (record.texture == nullptr) {
            Log::Warning("Renderer: image '" + record.path + "' could not be loaded again");
            record.path.clear();
        }
    }
    if (grey && !record.greyTried) {
        // Set before the attempt, so a failed grey copy is not tried again at each draw.
        record.greyTried = true;
        if (!record.path.empty() && record.prefetched && decoder_ != nullptr) {
            // A whole page greyed here would hold up this frame: a worker makes it, and it shows once made.
            if (greyDecoder_ == nullptr) {
                const int cores = static_cast<int>(std::thread::hardware_concurrency());
                greyDecoder_ = std::make_unique<ImageDecoder>(std::clamp(cores - 1, 1, 2), true);
            }
            greyDecoder_->Request(record.path);
            record.greyPending = true;
        } else if (!record.path.empty()) {
            record.grey = LoadFile(record.path, true, &w, &h);
        }
    }
    if (grey && record.greyPending) {
        return nullptr;
    }
    if (grey && record.grey != nullptr) {
        return record.grey.get();
    }
    // Also reached for a grey draw without a grey copy, such as a texture made at run time, which
    // has no path to load one from: it is drawn in colour.
    return record.texture.get();
}

// An unknown id or 0 gives false, which keeps a failed load apart from a picture that is only
// skipped. greyPending is set by TextureFor, so for a first grey draw the answer is right only
// after TextureFor has run.
bool SdlRenderer::DrawsNothing(TextureId id, bool grey) const {
    if (id == 0 || id > textures_.size()) {
        return false;
    }
    const TextureRecord& record = textures_[id - 1];
    return record.pending || record.unreadable || (grey && record.greyPending);
}

} // namespace eng
