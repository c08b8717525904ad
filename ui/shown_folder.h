#pragma once
// The folder the window shows in its path label and scans next, and the folder above it. The
// folder is kept here as the bytes it was chosen or entered as, and the label is drawn from
// them: a name that is not valid UTF-8 does not survive a trip through the label's text.

#include <QCoreApplication>
#include <QLabel>
#include <QString>

#include <memory>
#include <string>

#include "core/system/native_handle.h"

// The path label: plain text, and a path wider than the label is shown with its middle left
// out, whole in the tool tip, so that a long path never widens the window. Its text stays the
// whole path. A text that is not a path (no folder chosen yet) is always shown whole.
class PathLabel : public QLabel {
public:
    explicit PathLabel(QWidget *parent = nullptr);

    // Whether the text is a path, which may be shortened; a sentence never is.
    void set_path_shown(bool path);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool path_shown_ = false;
};

class ShownFolder {
    Q_DECLARE_TR_FUNCTIONS(ShownFolder)
public:
    // The label's text while no folder has been chosen.
    static QString no_folder_text();

    // Draws into `label`, which must outlive this; it shows no_folder_text() from now on. A
    // PathLabel shortens a long path.
    explicit ShownFolder(QLabel *label);

    // Shows `folder` (bytes) in the label and keeps it, with the folder itself when it is
    // already open (`opened`, or null): a scan then reads that folder and never resolves the
    // path again.
    void show(const std::string &folder,
              std::shared_ptr<const clearloft::UniqueHandle> opened = {});
    // Whether the label shows a folder rather than no_folder_text().
    bool chosen() const;
    // The folder the label shows, as bytes: the one last shown here while the label still
    // shows it, otherwise the label's text encoded as file names are.
    std::string folder() const;
    // The folder above folder(); empty for the root and for a name without a folder part.
    std::string parent() const { return parent_of(folder()); }
    // The open folder given with the one the label shows, or null: none was given, or the
    // label has been set to something else since.
    std::shared_ptr<const clearloft::UniqueHandle> opened() const;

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
    std::shared_ptr<const clearloft::UniqueHandle> opened_;
};
