#pragma once
// The application style sheet as the program takes it: the resource's bytes up to the first NUL.
#include <QString>

QString ReadStyleSheet(const QString& path = QStringLiteral(":/stylesheets/hvx7300.qss"));
