#pragma once

#include <map>
#include <string>

#include <zip.h>

#include "Platform/Base/Files.h"
#include "support/TempDirectory.h"

/// The bytes of a zip file with these entries.
inline std::string Zip(const std::map<std::string, std::string>& entries) {
    const TempDirectory folder;
    zip_t* const zip = zip_open((folder / "made.zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(zip);
    return engine::Files::Read(folder / "made.zip").value();
}

/// A small offer bundle with a close button, one more element, and `svg` as the picture "p.svg".
inline std::string OfferBundle(const std::string& element = R"({"rect":[0,0,9,9]})",
                               const std::string& svg = "<svg/>") {
    const std::string manifest = R"({"format":1,"width":100,"height":50,"carousel":"p.svg",)"
                                 R"("elements":[{"rect":[0,0,9,9],"action":"close"},)" +
                                 element + "]}";
    return Zip({{"manifest.json", manifest}, {"p.svg", svg}});
}
