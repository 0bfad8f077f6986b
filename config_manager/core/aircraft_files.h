// Where everything Trimset reads and writes lies in the aircraft's folder,
// and the one table of every profile key it keeps there.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace trimset {

// Files, relative to the aircraft's folder.
namespace aircraft_path {
inline constexpr std::string_view kAircraftCfg = "Aircraft.cfg";
inline constexpr std::string_view kPanelCfg = "Panel/Panel.cfg";
inline constexpr std::string_view kPanelHighRes = "Panel/PanelOptions/panel_hi_res.cfg";
inline constexpr std::string_view kPanelLowRes = "Panel/PanelOptions/panel_low_res.cfg";
inline constexpr std::string_view kActiveAir = "U4_Dorvan_580.air";
inline constexpr std::string_view kStableAir = "Panel/PanelOptions/U4_Dorvan_580_0.air";
inline constexpr std::string_view kSpinnableAir = "Panel/PanelOptions/U4_Dorvan_580_1.air";
inline constexpr std::string_view kModelCfg = "Model/Model.cfg";
}  // namespace aircraft_path

// The window's pictures, relative to the aircraft's folder.
namespace media_path {
inline constexpr std::string_view kBackground = "Media/Main_BG.bmp";
inline constexpr std::string_view kCloseButton = "Media/btn_close.bmp";
inline constexpr std::string_view kResetButton = "Media/btn_reset.bmp";
inline constexpr std::string_view kSaveButton = "Media/btn_save.bmp";
inline constexpr std::string_view kExitButton = "Media/btn_exit.bmp";
}  // namespace media_path

// The section Trimset keeps its own two settings in, in the panel file.
inline constexpr std::string_view kOwnSection = "ConfigurationManager";

// A file in use that Save and Reset replace by one of its two variants. A
// file that matches neither was edited by hand and is first kept beside
// itself, its name followed by kHandEditSuffix; the section Trimset writes
// into the file itself (none for the flight dynamics) does not count as an
// edit.
struct VariantFile {
    std::string_view in_use;
    std::array<std::string_view, 2> variants;
    std::string_view own_section;
};
inline constexpr VariantFile kPanelVariants = {
    aircraft_path::kPanelCfg, {aircraft_path::kPanelHighRes, aircraft_path::kPanelLowRes},
    kOwnSection};
inline constexpr VariantFile kAirVariants = {
    aircraft_path::kActiveAir, {aircraft_path::kStableAir, aircraft_path::kSpinnableAir}, ""};
inline constexpr std::string_view kHandEditSuffix = ".bak";

enum class ProfileKeyId : std::size_t {
    StationLoad0,
    StationLoad1,
    StationLoad2,
    StationLoad3,
    StationLoad4,
    VcPixelSize,
    UseKilograms,
    UseSpinnable,
    ModelNormal,
};

struct ProfileKey {
    ProfileKeyId id;
    std::string_view file;
    std::string_view section;
    std::string_view key;
    // What a missing key (or file) means.
    std::string_view when_missing;
    // Written behind the value (the station lines' position and name fields).
    std::string_view written_tail;
};

inline constexpr std::array<ProfileKey, 9> kProfileKeys = {{
    {ProfileKeyId::StationLoad0, aircraft_path::kAircraftCfg, "Weight_and_Balance",
     "station_load.0", "pilot weight kept", ", 0, -1.5, -1, Pilot"},
    {ProfileKeyId::StationLoad1, aircraft_path::kAircraftCfg, "Weight_and_Balance",
     "station_load.1", "passenger 1 weight kept", ", 0, 1.5, -1, co-pilot"},
    {ProfileKeyId::StationLoad2, aircraft_path::kAircraftCfg, "Weight_and_Balance",
     "station_load.2", "passenger 2 weight kept", ", -2.2, -1, -1, passenger"},
    {ProfileKeyId::StationLoad3, aircraft_path::kAircraftCfg, "Weight_and_Balance",
     "station_load.3", "passenger 3 weight kept", ", -2.2, 1, -1, passenger"},
    // The baggage line's name follows two blanks, without a comma.
    {ProfileKeyId::StationLoad4, aircraft_path::kAircraftCfg, "Weight_and_Balance",
     "station_load.4", "baggage weight kept", ", -4.2, 0, -1  baggage"},
    {ProfileKeyId::VcPixelSize, aircraft_path::kPanelCfg, "Vcockpit01", "pixel_size",
     "low-resolution gauges", ""},
    {ProfileKeyId::UseKilograms, aircraft_path::kPanelCfg, kOwnSection, "UseKilograms", "pounds",
     ""},
    {ProfileKeyId::UseSpinnable, aircraft_path::kPanelCfg, kOwnSection, "UseSpinnable",
     "stable flight dynamics", ""},
    {ProfileKeyId::ModelNormal, aircraft_path::kModelCfg, "models", "normal",
     "model without wheel pants", ""},
}};

constexpr const ProfileKey& Key(ProfileKeyId id) {
    return kProfileKeys[static_cast<std::size_t>(id)];
}

constexpr const ProfileKey& StationLoadKey(std::size_t station) {
    return Key(
        static_cast<ProfileKeyId>(static_cast<std::size_t>(ProfileKeyId::StationLoad0) + station));
}

// Keys of the aircraft file that the centre of gravity is worked out from.
// They are only ever read: the station positions come from the station lines
// above (their second field), everything else from these.
namespace balance_key {
inline constexpr std::string_view kWeightSection = "WEIGHT_AND_BALANCE";
inline constexpr std::string_view kMaxGrossWeight = "max_gross_weight";
inline constexpr std::string_view kEmptyWeight = "empty_weight";
inline constexpr std::string_view kReferenceDatum = "reference_datum_position";
inline constexpr std::string_view kEmptyWeightCg = "empty_weight_CG_position";
inline constexpr std::string_view kCgForwardLimit = "CG_forward_limit";
inline constexpr std::string_view kCgAftLimit = "CG_aft_limit";

// Each tank present is "longitudinal, lateral, vertical, usable gallons,
// unusable gallons".
inline constexpr std::string_view kFuelSection = "fuel";
inline constexpr std::array<std::string_view, 11> kFuelTanks = {
    "Center1",   "Center2",  "Center3",  "LeftMain",  "LeftAux",  "LeftTip",
    "RightMain", "RightAux", "RightTip", "External1", "External2"};

inline constexpr std::string_view kGeometrySection = "airplane_geometry";
inline constexpr std::string_view kWingArea = "wing_area";
inline constexpr std::string_view kWingSpan = "wing_span";
inline constexpr std::string_view kWingRootChord = "wing_root_chord";
inline constexpr std::string_view kWingSweep = "wing_sweep";
inline constexpr std::string_view kWingApex = "wing_pos_apex_lon";
}  // namespace balance_key

// The key's value meaning "pixel_size" is the high-resolution panel, and the
// model values written and recognised.
inline constexpr std::string_view kHighResPixelMark = "1024";
inline constexpr std::string_view kModelWithPants = "U4_Dorvan_580_wp";
inline constexpr std::string_view kModelWithoutPants = "U4_Dorvan_580";

// Full paths inside one aircraft folder.
class AircraftFolder {
   public:
    explicit AircraftFolder(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path operator/(std::string_view relative) const {
        return root_ / std::filesystem::path(relative);
    }
    std::filesystem::path FileOf(const ProfileKey& key) const { return *this / key.file; }

    // A path as a person reads it in a message, in UTF-8: relative to the
    // aircraft folder when it lies inside it ("Panel/Panel.cfg"), whole
    // otherwise.
    std::string Shown(const std::filesystem::path& path) const {
        std::filesystem::path relative = path.lexically_relative(root_);
        if (relative.empty() || *relative.begin() == "..") relative = path;
        const std::u8string text = relative.make_preferred().u8string();
        return std::string(text.begin(), text.end());
    }

   private:
    std::filesystem::path root_;
};

}  // namespace trimset

namespace trimset {
constexpr bool ProfileKeysInIdOrder() {
    for (std::size_t i = 0; i < kProfileKeys.size(); ++i) {
        if (static_cast<std::size_t>(kProfileKeys[i].id) != i) return false;
    }
    return true;
}
static_assert(ProfileKeysInIdOrder(), "kProfileKeys rows stand in ProfileKeyId order");
}  // namespace trimset
