#pragma once

#include <QString>

class QLabel;
class TDataSet;

// Loads the blob field of the current row of set into image, fitted into the label's contents
// when fit is set (with the busy cursor while fitting). Returns false and clears the image
// when the field is missing, not a blob, or null or empty; otherwise true, and the image is
// cleared when the blob holds no picture it can show.
bool LoadPictureFromBlob(const TDataSet &set, const QString &field, QLabel *image, bool fit);
