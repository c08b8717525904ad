#include "ui/shown_folder.h"

#include <QFile>
#include <QLabel>

#include <string_view>

#include "ui/file_names.h"

QString ShownFolder::no_folder_text() { return QStringLiteral("No folder selected"); }

ShownFolder::ShownFolder(QLabel *label) : label_(label) { label_->setText(no_folder_text()); }

void ShownFolder::show(const std::string &folder)
{
    bytes_ = folder;
    text_ = display_name(folder);
    label_->setText(text_);
}

bool ShownFolder::chosen() const { return label_->text() != no_folder_text(); }

std::string ShownFolder::folder() const
{
    const QString text = label_->text();
    if (!bytes_.empty() && text == text_)
        return bytes_;
    return QFile::encodeName(text).toStdString();
}

std::string ShownFolder::parent_of(const std::string &folder)
{
    std::string_view path = folder;
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || path == "/")
        return {};
    return std::string(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
}
