// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing whole files in the tests, listing what a folder holds, setting an
// environment variable for the length of a test, and a home folder of the test's own.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

// The file's bytes, or "<missing>" when it cannot be read, so that a missing file and an
// empty one compare differently.
QByteArray fileBytes(const QString &path);

// Replaces the file's content; true when every byte reached the file.
bool writeFile(const QString &path, const QByteArray &bytes);

// Everything in the folder, hidden files, links and FIFOs included, in code-point order.
QStringList folderEntries(const QString &folder);

// Restores an environment variable when it goes.
class EnvironmentScope
{
public:
    explicit EnvironmentScope(const char *name)
        : m_name(name), m_was(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name))
    {
    }
    ~EnvironmentScope()
    {
        if (m_was)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_was;
    QByteArray m_value;
};

// The user's home for as long as it lives: a temporary folder with a Documents folder and no
// user-dirs.dirs, so the documents folder a save dialog opens in is known.
class TemporaryHome
{
public:
    TemporaryHome();
    // Whether the folders could be made.
    bool isValid() const { return m_valid; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }
    QString documents() const { return m_folder.filePath(QStringLiteral("Documents")); }

private:
    EnvironmentScope m_home{"HOME"};
    EnvironmentScope m_config{"XDG_CONFIG_HOME"};
    QTemporaryDir m_folder;
    bool m_valid = false;
};
