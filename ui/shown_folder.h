#pragma once
// The folder the window shows in its path label and scans next, and the folder above it. The
// folder is kept here as the bytes it was chosen or entered as, and the label is drawn from
// them: a name that is not valid UTF-8 does not survive a trip through the label's text.

#include <QString>

#include <string>

class QLabel;

class ShownFolder {
public:
    // The label's text while no folder has been chosen.
    static QString no_folder_text();

    // Draws into `label`, which must outlive this; it shows no_folder_text() from now on.
    explicit ShownFolder(QLabel *label);

    // Shows `folder` (bytes) in the label and keeps it.
    void show(const std::string &folder);
    // Whether the label shows a folder rather than no_folder_text().
    bool chosen() const;
    // The folder the label shows, as bytes: the one last shown here while the label still
    // shows it, otherwise the label's text encoded as file names are.
    std::string folder() const;
    // The folder above folder(); empty for the root and for a name without a folder part.
    std::string parent() const { return parent_of(folder()); }

    // The folder above `folder` (bytes, trailing slashes ignored); empty for the root and for
    // a name without a folder part.
    static std::string parent_of(const std::string &folder);

    // The folder that Up left, whose row becomes the current one when the results come; empty
    // after any other scan.
    std::string left;

private:
    QLabel *label_;
    std::string bytes_;
    QString text_; // what the label was given for bytes_
};
