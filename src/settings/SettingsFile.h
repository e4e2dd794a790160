// trconf.ini: the three mode settings as one line "#FALSE#,#FALSE#,0" followed by CR LF.
//
// Every function takes the folder that holds the file, so the program passes its own
// configuration folder and tests pass a temporary one.
#pragma once

#include "Settings.h"

#include <QByteArray>
#include <QString>
#include <optional>

inline constexpr char SettingsFileName[] = "trconf.ini";

QString SettingsFilePath(const QString &folder);

// The file's line for the given settings, CR LF included.
QByteArray SettingsFileText(const Settings &settings);

// Reads the three fields from file content. A line may end in CR LF or LF alone; anything
// after the third field is ignored. Nothing when a field is missing or of the wrong type.
std::optional<Settings> ParseSettingsFileText(const QByteArray &content);

// Creates the file from `settings` when it is missing, then reads it into `settings`.
// Returns false when the file cannot be created or read or its content is broken;
// `settings` is then unchanged.
bool LoadSettings(const QString &folder, Settings &settings);

// Removes a broken file so that the next start writes a fresh one.
void DiscardSettingsFile(const QString &folder);

// Replaces the file with the given settings. The line is written to a temporary file beside
// it and renamed over it, so a failure leaves the previous file whole. False on failure.
bool SaveSettings(const QString &folder, const Settings &settings);
