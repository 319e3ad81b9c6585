#pragma once

#include <QFont>
#include <QPair>
#include <QString>
#include <QStringList>

// Small settings functions shared by the whole program. Each opens the main
// settings file for the call only and syncs it before use.
namespace BrelvantaCustom {

bool brelvantaSettingExists(const QString &group, const QString &key);
// The value as a string; empty when the key is missing or not convertible.
QString readSetting(const QString &group, const QString &key);
void writeSetting(const QString &group, const QString &key, const QString &value);

// The folder file dialogs open at: the last one used; when that is unknown
// or gone, `fallback`, else the user's pictures folder, else the home folder.
QString lastUsedFolder(const QString &fallback = QString());
void setLastUsedFolder(const QString &folder);

// The interface languages in their own names; index = language number.
QStringList languageList();

// Arial at a pixel size of 10, 12 and 14.
QFont smallFont();
QFont mediumFont();
QFont largeFont();

// A picture's side files: "<base>.txt" with "<base>.<own suffix>", or with "<base>.tif".
QPair<QString, QString> sideFileNames(const QString &picturePath);
QPair<QString, QString> tifSideFileNames(const QString &picturePath);

} // namespace BrelvantaCustom
