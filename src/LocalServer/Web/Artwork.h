#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The pictures that the server hands out.
namespace server::Artwork {

/// The zip of `assets/offers/<name>/` and `assets/offers/common/`; nothing when it cannot be made.
std::optional<std::string> OfferBundle(std::string_view name);

/// A portrait for a test account of the social network, as a PNG file. Each id has its own colour.
std::string FacePicture(std::int64_t faceId);

} // namespace server::Artwork
