#pragma once

#include <optional>
#include <string>

/// What a phone would say about itself. Whatever tells one device from another comes from a random id in the data
/// directory, so two directories are two devices and nothing about the real machine leaves it.
namespace engine::Device {

struct BuildFacts {
    std::string serial;
    std::string board;
    std::string brand;
    std::string cpuAbi;
    std::string device;
    std::string display;
    std::string host;
    std::string id;
    std::string manufacturer;
    std::string model;
    std::string product;
    std::string tags;
    std::string type;
    std::string user;
};

/// The level of the phone's system interface that the stand-ins imitate.
constexpr int SystemLevel = 33;

/// 32 hexadecimal digits, made on first use.
std::string UniqueIdentifier();
std::string SecureId();
/// Nothing: the stand-in has no Wi-Fi.
std::optional<std::string> MacAddress();
BuildFacts Build();
std::string Model();
std::string OperatingSystem();

} // namespace engine::Device
