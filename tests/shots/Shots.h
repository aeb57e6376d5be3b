#pragma once

#include <QImage>
#include <QRegularExpression>

void savePicture(const QImage& picture, const QString& name, const QString& suffix);

/// The windows of the other four programs, which are not in Benevia's catalogue. Their line is "companions".
void registerCompanionShots(const QRegularExpression& wanted);
