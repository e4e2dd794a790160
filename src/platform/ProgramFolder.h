// The program's own folder for trconf.ini and the temporary print file: the per-user
// configuration folder of the application "Namotix", created when missing.
#pragma once

#include <QString>

QString ProgramFolder();
