#pragma once

namespace game {

// The settings-store keys: saved progress and switches. These strings are the saved format; never rename.

/// Highest level the player may start (a level number).
inline constexpr char kMaxLevel[] = "MaxLevel";
/// Coins owned.
inline constexpr char kSchet[] = "Schet";
/// Lives; may go below 0.
inline constexpr char kSchetLive[] = "Schet_Live";
/// Sound switch: 1 is on, any other value is off.
inline constexpr char kSong[] = "Song";
/// Vibration switch: 1 is on, any other value is off.
inline constexpr char kVibro[] = "Vibro";
/// Deaths since the last death advert.
inline constexpr char kSmertiSchet[] = "Smerti_schet";
/// Entries into the main menu since the last gift.
inline constexpr char kZahod[] = "Zahod";

/// Every key the game reads or writes; nothing else belongs in the store.
inline constexpr const char* kAllKeys[] = {kMaxLevel, kSchet, kSchetLive, kSong, kVibro, kSmertiSchet, kZahod};

// Values written on first use, when a key is read with a default and is still missing.

/// First level open on a first run.
inline constexpr int kMaxLevelDefault = 1;
/// Coins on a first run.
inline constexpr int kSchetDefault = 0;
/// Lives on a first run.
inline constexpr int kSchetLiveDefault = 5;
/// Sound on by default.
inline constexpr int kSongDefault = 1;
/// Vibration on by default.
inline constexpr int kVibroDefault = 1;
/// No deaths counted on a first run.
inline constexpr int kSmertiSchetDefault = 0;
/// No main-menu entries counted on a first run.
inline constexpr int kZahodDefault = 0;

}  // namespace game
