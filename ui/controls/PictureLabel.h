#pragma once

class QLabel;
class TFieldRef;

// Loads the blob field of the current row of its view into image, fitted into the label's contents
// when fit is set (with the busy cursor while fitting). Returns false and clears the image when
// the handle is unresolved, the field is not a blob, or null or empty; otherwise true, and the
// image is cleared when the blob holds no picture it can show.
bool LoadPictureFromBlob(const TFieldRef &field, QLabel *image, bool fit);
