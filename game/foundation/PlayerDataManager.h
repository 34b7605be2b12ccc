#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/PlayerData.h"

// Owner of the save record of the process, kept in the process preference store under `savekey`.
class PlayerDataManager {
public:
    static constexpr const char* savekey = "save_player_data";

    // The record; the first access in the process runs the load step.
    static PlayerData& playerData();
    // Replaces the record without saving.
    static void SetPlayerData(PlayerData data);

    // The load step: read the stored text (a missing key gives a fresh record), count the start
    // (`date`, `gameDay`, `openCount`) and save. A stored text that cannot be read is first copied to
    // "save_player_data.unreadable.<yyyyMMdd-HHmmss>"; one with fields of the wrong type to
    // "save_player_data.partial.<yyyyMMdd-HHmmss>", so nothing of it is lost. Called by the accessor.
    static void Init();
    // Writes the whole record under `savekey`. Logs an error and returns false when it could not.
    static bool Save();

    // Why the record is not being saved (shown to the player): saving is refused, or the last save
    // could not be written (a read-only store). Empty while saving works. Each new problem is logged
    // once, not at every save.
    static const std::string& SaveProblem();
    // Whether that problem is a refusal (the stored record could not be read, and stays as it is)
    // rather than a store that cannot be written.
    static bool SaveRefused();

    // Forgets the record in memory (tests), so the next access loads again.
    static void Reset();

private:
    struct PendingBackup {
        std::string kind;
        engine::PreferenceValue value;
    };
    static bool BackUp(const std::string& kind, const engine::PreferenceValue& value, std::string& backupKey);
    // Saving waits until the stored text is backed up; every Save() tries the backup again.
    static void RefuseUntilBackedUp(const std::string& kind, const engine::PreferenceValue& value,
                                    const std::string& because);

    static std::unique_ptr<PlayerData> data_;
    // Why saving is refused: set when the stored record could not be read or backed up, so that a
    // fresh record never replaces it.
    static std::string saveRefusedBecause_;
    // Why the last save could not be written; cleared by the next one that is.
    static std::string saveFailedBecause_;
    static std::string loggedProblem_;  // the problem last logged
    static void LogSaveProblem(const std::string& problem);
    static std::optional<PendingBackup> pendingBackup_;
};
