/*
 * Loads, holds and writes the one save record, and keeps a stored text that could not be fully
 * read from being overwritten before it is copied. Init reads the text, decides whether a backup
 * is due, counts the start and ends in Save. When the backup fails, the refusal reason and the
 * pending copy stay in static state, and each Save tries that copy again before it writes. All
 * functions share this state without any locking.
 */
#include "PlayerDataManager.h"

#include <cstdio>

#include "ExtendTools.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PreferenceStore.h"

using engine::Log;
using engine::PreferenceStore;
using engine::PreferenceType;
using engine::PreferenceValue;

// Null until the first playerData(), Init() or SetPlayerData() call, and again after Reset().
std::unique_ptr<PlayerData> PlayerDataManager::data_;
std::string PlayerDataManager::saveRefusedBecause_;
std::string PlayerDataManager::saveFailedBecause_;
std::string PlayerDataManager::loggedProblem_;
std::optional<PlayerDataManager::PendingBackup> PlayerDataManager::pendingBackup_;

namespace {

std::string BackupTimestamp() {
    engine::DateTime now = engine::WallClock::Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return text;
}

// Lists a stored record holds shorter than a fresh record's (written before a game or prop existed,
// or cut short) grow to the fresh length; the stored entries stay as they are.
template <class T>
void TopUp(std::vector<T>& stored, const std::vector<T>& fresh) {
    // With 2 stored and 4 fresh entries, fresh entries 2 and 3 are appended. A stored list that is
    // longer is not cut.
    for (size_t i = stored.size(); i < fresh.size(); ++i) stored.push_back(fresh[i]);
}
void TopUpLists(PlayerData& data) {
    const PlayerData fresh;
    TopUp(data.tinyGameDatas, fresh.tinyGameDatas);
    TopUp(data.waterPark.propsNum, fresh.waterPark.propsNum);
}

}  // namespace

PlayerData& PlayerDataManager::playerData() {
    if (!data_) Init();
    return *data_;
}

// The old record is destroyed, so references taken earlier from playerData() dangle. A refusal to
// save stays in force, and a record set this way skips the start counting and list top-up of
// Init().
void PlayerDataManager::SetPlayerData(PlayerData data) {
    data_ = std::make_unique<PlayerData>(std::move(data));
}

void PlayerDataManager::Reset() {
    data_.reset();
    saveRefusedBecause_.clear();
    saveFailedBecause_.clear();
    loggedProblem_.clear();
    pendingBackup_.reset();
}

// A refusal is reported ahead of a failed write. The result refers to static state, so its text
// can change with a later save.
const std::string& PlayerDataManager::SaveProblem() {
    return saveRefusedBecause_.empty() ? saveFailedBecause_ : saveRefusedBecause_;
}

bool PlayerDataManager::SaveRefused() {
    return !saveRefusedBecause_.empty();
}

// Keeps its own copy of the stored value, since the caller's one ends with Init().
void PlayerDataManager::RefuseUntilBackedUp(const std::string& kind, const PreferenceValue& value,
                                            const std::string& because) {
    saveRefusedBecause_ = because;
    pendingBackup_ = PendingBackup{kind, value};
}

bool PlayerDataManager::BackUp(const std::string& kind, const PreferenceValue& value,
                               std::string& backupKey) {
    PreferenceStore& store = PreferenceStore::Default();
    const std::string base = std::string(savekey) + "." + kind + "." + BackupTimestamp();
    backupKey = base;
    // Looks for a free key so that an earlier backup from the same second is not overwritten: the
    // base key, then base.2, base.3 and so on up to base.1000, after which it gives up.
    for (int suffix = 2; store.HasKey(backupKey); ++suffix) {
        if (suffix > 1000) return false;
        backupKey = base + "." + std::to_string(suffix);
    }
    std::string error;
    // Written back in the type it was stored in, so an integer is kept as an integer.
    bool written = value.type == PreferenceType::Text ? store.SetString(backupKey, value.text, &error)
                                                      : store.SetInt(backupKey, value.integer, &error);
    if (!written) Log::Error("could not back up the save record to " + backupKey + ": " + error);
    return written;
}

void PlayerDataManager::Init() {
    saveRefusedBecause_.clear();
    saveFailedBecause_.clear();
    loggedProblem_.clear();
    pendingBackup_.reset();
    PreferenceStore& store = PreferenceStore::Default();
    std::string readError;
    // A read failure shows in `readError`, apart from a missing key. A missing key or an empty
    // text passes through all branches below and leaves the fresh record, with no backup.
    std::optional<PreferenceValue> stored = store.Get(savekey, &readError);
    auto data = std::make_unique<PlayerData>();

    if (!readError.empty()) {
        // The store could not be read: play on with a fresh record, but never write it over the
        // stored one, which may be perfectly fine.
        saveRefusedBecause_ = "the stored record could not be read (" + readError + ")";
        Log::Error("save record: " + saveRefusedBecause_ +
                   "; playing on a fresh record that will not be saved");
    } else if (stored && stored->type == PreferenceType::Integer) {
        std::string backupKey;
        if (BackUp("unreadable", *stored, backupKey))
            Log::Error("save record under " + std::string(savekey) +
                       " is an integer, not a text; kept it under " + backupKey +
                       " and started a fresh record");
        else
            RefuseUntilBackedUp("unreadable", *stored, "the unreadable stored record could not be backed up");
    } else if (stored && !stored->text.empty()) {
        SaveParseReport report;
        std::optional<PlayerData> parsed = PlayerData::TryParse(stored->text, report);
        if (!parsed) {
            std::string backupKey;
            if (BackUp("unreadable", *stored, backupKey))
                Log::Error("save record under " + std::string(savekey) + " is unreadable (" + report.error +
                           "); kept it under " + backupKey + " and started a fresh record");
            else
                RefuseUntilBackedUp("unreadable", *stored,
                                    "the unreadable stored record could not be backed up");
        } else {
            // The record is usable but some fields fell back to defaults, and the next save would
            // drop their stored values; hence the copy of the original text first.
            if (!report.warnings.empty()) {
                std::string backupKey;
                for (const std::string& warning : report.warnings) Log::Warning("save record: " + warning);
                if (BackUp("partial", *stored, backupKey))
                    Log::Warning("save record: kept the text as stored under " + backupKey);
                else
                    RefuseUntilBackedUp("partial", *stored,
                                        "the partly unreadable stored record could not be backed up");
            }
            data = std::make_unique<PlayerData>(std::move(*parsed));
            TopUpLists(*data);
        }
    }
    // The read failure has already logged its own message above, so it is left out here.
    if (!saveRefusedBecause_.empty() && readError.empty())
        Log::Error("save record: " + saveRefusedBecause_ +
                   "; the stored text will not be replaced in this run");

    const std::string today = engine::WallClock::Now().ToShortDateString();
    // A second start on the same day leaves `gameDay` alone but still raises `openCount`: two
    // starts on a new day turn 4 into 5 and add 2 opens.
    if (data->date != today) {
        data->date = today;
        data->gameDay = ExtendTools::SaturatingAdd(data->gameDay, 1);
    }
    data->openCount = ExtendTools::SaturatingAdd(data->openCount, 1);
    // Must come before Save(), which goes through playerData(); with `data_` still null that would
    // call Init() again without end.
    data_ = std::move(data);
    Save();
}

bool PlayerDataManager::Save() {
    // If nothing is loaded yet, this runs Init(), which saves once itself before this save goes
    // on.
    PlayerData& data = playerData();
    // The stored text waits for its backup: each save tries again, and once the copy is made the
    // record is saved as usual.
    if (pendingBackup_) {
        std::string backupKey;
        if (BackUp(pendingBackup_->kind, pendingBackup_->value, backupKey)) {
            Log::Warning("save record: the stored text is now kept under " + backupKey + "; saving again");
            pendingBackup_.reset();
            saveRefusedBecause_.clear();
        }
    }
    // A refusal from a failed read has no pending backup, so it lasts until Init() or Reset()
    // clears it.
    if (!saveRefusedBecause_.empty()) {
        LogSaveProblem(saveRefusedBecause_);
        return false;
    }
    std::string error;
    if (!PreferenceStore::Default().SetString(savekey, data.ToString(), &error)) {
        // A store that cannot be written (read-only, a full disk) fails every save alike: said once.
        saveFailedBecause_ = error;
        LogSaveProblem(saveFailedBecause_);
        return false;
    }
    saveFailedBecause_.clear();
    // Forgotten after a good save, so the same problem is logged again if it comes back.
    loggedProblem_.clear();
    return true;
}

void PlayerDataManager::LogSaveProblem(const std::string& problem) {
    if (problem == loggedProblem_) return;
    loggedProblem_ = problem;
    Log::Error("save record not saved: " + problem);
}
