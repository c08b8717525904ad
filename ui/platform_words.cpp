/*
 * Holds a fixed table that pairs a text, found by its context and its English source, with the
 * wording used on Windows. The table is compiled and can be searched on every system; the
 * translator that puts it in force exists only on Windows. There `install` places that translator
 * ahead of the others, and each lookup runs through `windows_source`: a match is handed on to the
 * window's own translator, a miss is left to the translators behind. The one translator in force
 * is kept in `installed`, so that a later call can replace it. The last functions settle at build
 * time how a path is copied and whether one scan option is offered.
 */
#include "ui/platform_words.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include <cstring>

#include "core/export/shell_quote.h"
#include "ui/row_menu.h"
#ifdef Q_OS_WIN
#include "core/system/windows_system.h"
#endif

namespace platform_words {
namespace {

// Each text as the other files write it, and its Windows form in the same context, which the
// translations carry as a text of its own.
constexpr WindowsText texts[] = {
    {"MainWindow", "Move to Trash", QT_TRANSLATE_NOOP("MainWindow", "Move to Recycle Bin")},
    {"MainWindow", "The space (%1) is freed when the trash is emptied.",
     QT_TRANSLATE_NOOP("MainWindow", "The space (%1) is freed when the Recycle Bin is emptied.")},
    {"RowMenu", "Show in File Manager", QT_TRANSLATE_NOOP("RowMenu", "Show in File Explorer")},
    {"RowMenu", "Move to Trash", QT_TRANSLATE_NOOP("RowMenu", "Move to Recycle Bin")},
    {"RowMenu", "No file manager answered for %1.",
     QT_TRANSLATE_NOOP("RowMenu", "File Explorer could not show %1.")},
    {"WindowKeys", "Move the ticked items to the trash (%1)",
     QT_TRANSLATE_NOOP("WindowKeys", "Move the ticked items to the Recycle Bin (%1)")},
    {"RemovalFlow", "Confirm Move to Trash",
     QT_TRANSLATE_NOOP("RemovalFlow", "Confirm Move to Recycle Bin")},
    {"RemovalFlow",
     "Move %n item(s) to the trash?\n\nYou can restore them from the trash until it is emptied.",
     QT_TRANSLATE_N_NOOP("RemovalFlow",
                         "Move %n item(s) to the Recycle Bin?\n\nYou can restore them from the "
                         "Recycle Bin until it is emptied.")},
    {"RemovalFlow", "Moving to Trash", QT_TRANSLATE_NOOP("RemovalFlow", "Moving to Recycle Bin")},
    {"RemovalFlow", "Moving items to the trash...",
     QT_TRANSLATE_NOOP("RemovalFlow", "Moving items to the Recycle Bin...")},
    {"RemovalFlow", "Moved %n item(s) to the trash",
     QT_TRANSLATE_N_NOOP("RemovalFlow", "Moved %n item(s) to the Recycle Bin")},
    {"RemovalFlow", "Moved %1 item(s) to the trash but failed to move %2 item(s)",
     QT_TRANSLATE_NOOP("RemovalFlow",
                       "Moved %1 item(s) to the Recycle Bin but failed to move %2 item(s)")},
    {"RemovalFlow", "Could not move %n item(s) to the trash",
     QT_TRANSLATE_N_NOOP("RemovalFlow", "Could not move %n item(s) to the Recycle Bin")},
    {"RemovalFlow", "Move to Trash error: %1",
     QT_TRANSLATE_NOOP("RemovalFlow", "Move to Recycle Bin error: %1")},
    {"RemovalFlow", "Error while moving to the trash",
     QT_TRANSLATE_NOOP("RemovalFlow", "Error while moving to the Recycle Bin")},
    {"RemovalFlow", "Are you sure you want to move %1 to the trash?",
     QT_TRANSLATE_NOOP("RemovalFlow", "Are you sure you want to move %1 to the Recycle Bin?")},
    {"RemovalFlow", "Moved %1 to the trash",
     QT_TRANSLATE_NOOP("RemovalFlow", "Moved %1 to the Recycle Bin")},
    {"RemovalFlow", "Could not move %1 to the trash",
     QT_TRANSLATE_NOOP("RemovalFlow", "Could not move %1 to the Recycle Bin")},
    {"RemovalFlow", "Moved %1 of %n item(s) to the trash.",
     QT_TRANSLATE_N_NOOP("RemovalFlow", "Moved %1 of %n item(s) to the Recycle Bin.")},
    {"RemovalFlow", "%n item(s) could not be moved to the trash.",
     QT_TRANSLATE_N_NOOP("RemovalFlow", "%n item(s) could not be moved to the Recycle Bin.")},
    // Safe to Clear and its emptying of a trash.
    {"CleanupView", "trash", QT_TRANSLATE_NOOP("CleanupView", "Recycle Bin")},
    {"CleanupView", "nothing: emptying the trash deletes it for good",
     QT_TRANSLATE_NOOP("CleanupView", "nothing: emptying the Recycle Bin deletes it for good")},
    {"CleanupView", "emptying the trash deletes what it holds for good",
     QT_TRANSLATE_NOOP("CleanupView", "emptying the Recycle Bin deletes what it holds for good")},
    {"CleanupView", "Move to Trash", QT_TRANSLATE_NOOP("CleanupView", "Move to Recycle Bin")},
    {"CleanupView", "Move the ticked folders to the trash (Delete)",
     QT_TRANSLATE_NOOP("CleanupView", "Move the ticked folders to the Recycle Bin (Delete)")},
    {"CleanupView", "Delete the ticked folders for good, and empty a ticked trash (Shift+Delete)",
     QT_TRANSLATE_NOOP(
         "CleanupView",
         "Delete the ticked folders for good, and empty a ticked Recycle Bin (Shift+Delete)")},
    {"CleanupView", "Show in File Manager",
     QT_TRANSLATE_NOOP("CleanupView", "Show in File Explorer")},
    {"RemovalFlow", "Empty the Trash", QT_TRANSLATE_NOOP("RemovalFlow", "Empty the Recycle Bin")},
    {"RemovalFlow", "Delete everything in the trash for good?\n\nThis action cannot be undone.",
     QT_TRANSLATE_NOOP(
         "RemovalFlow",
         "Delete everything in the Recycle Bin for good?\n\nThis action cannot be undone.")},
    {"RemovalFlow", "Emptying the Trash",
     QT_TRANSLATE_NOOP("RemovalFlow", "Emptying the Recycle Bin")},
    {"RemovalFlow", "Emptying the trash...",
     QT_TRANSLATE_NOOP("RemovalFlow", "Emptying the Recycle Bin...")},
    {"RemovalFlow", "Stopped emptying the trash after deleting %n item(s).",
     QT_TRANSLATE_N_NOOP("RemovalFlow",
                         "Stopped emptying the Recycle Bin after deleting %n item(s).")},
    {"RemovalFlow", "Emptied the trash: deleted %n item(s).",
     QT_TRANSLATE_N_NOOP("RemovalFlow", "Emptied the Recycle Bin: deleted %n item(s).")},
    {"RemovalFlow", "Could not empty the trash.",
     QT_TRANSLATE_NOOP("RemovalFlow", "Could not empty the Recycle Bin.")},
};

#ifdef Q_OS_WIN
// Answers only the texts that have a Windows form: with the window's translation of that form,
// or the form itself in English. Every other text falls through to the translators behind it.
// It asks the window's translator directly rather than QCoreApplication::translate, which would
// take the translators' lock a second time from inside it.
class WindowsWords final : public QTranslator {
public:
    // `parent` owns this object, while `window_texts` is only watched, not owned. Null is a valid
    // value for it and leaves the Windows forms in English.
    WindowsWords(QObject *parent, QTranslator *window_texts)
        : QTranslator(parent), window_texts_(window_texts)
    {
    }

    // No file is loaded here, so the base class would report the translator as empty, and Qt
    // announces no change of language to the widgets when an empty translator is installed.
    bool isEmpty() const override { return false; }

    // A null string tells Qt to ask the next translator, so a text outside the table passes
    // through untouched. `n` goes along to choose the plural form; Qt itself puts the number in
    // place of %n afterwards, in the English fallback too.
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        const char *windows = windows_source(context, source);
        if (!windows)
            return {};
        QString text;
        if (window_texts_)
            text = window_texts_->translate(context, windows, disambiguation, n);
        // Null, not empty, is the sign that the window's translation lacks this text. "Move to
        // Trash" in RowMenu then comes out as the English "Move to Recycle Bin".
        return text.isNull() ? QString::fromUtf8(windows) : text;
    }

private:
    // Becomes null by itself if the window's translator is deleted first; lookups then give the
    // English forms instead of reading a dead object.
    QPointer<QTranslator> window_texts_;
};

// The application owns the translator through its parent link, so it can go without `install`
// being called. The guarded pointer is null after that, which keeps a later call from deleting it
// twice.
QPointer<WindowsWords> installed;
#endif

} // namespace

// Qt asks the translator installed last before the earlier ones. This call must therefore follow
// the installing of the window's translation, which would otherwise answer "Move to Trash" before
// the Windows form is looked for.
void install(QCoreApplication &app, QTranslator *window_texts)
{
#ifdef Q_OS_WIN
    // Without this step each call would leave one more translator in the chain until the
    // application ends, still tied to the `window_texts` of its own call.
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed.data();
    }
    // Installing a translator does not hand over its ownership; `app` as parent is what frees it
    // at the end.
    auto *words = new WindowsWords(&app, window_texts);
    QCoreApplication::installTranslator(words);
    installed = words;
#else
    (void)app;
    (void)window_texts;
#endif
}

// Both strings must match byte for byte, so a text reworded where it is used needs the same change
// in the table or it loses its Windows form. The context counts because "Move to Trash" stands in
// the table under MainWindow, RowMenu and CleanupView, each with its own translation. The pointer
// returned is to a string literal and stays valid.
const char *windows_source(const char *context, const char *source)
{
    // `strcmp` must not be given a null pointer.
    if (!context || !source)
        return nullptr;
    for (const WindowsText &text : texts)
        if (std::strcmp(text.source, source) == 0 && std::strcmp(text.context, context) == 0)
            return text.windows;
    return nullptr;
}

// The span looks into a constant array that lasts as long as the program, so it can be kept.
std::span<const WindowsText> windows_texts() { return texts; }

QString copied_path(const std::string &path)
{
#ifdef Q_OS_WIN
    // Through UTF-16 as the system spells names, so that a name holding an unpaired surrogate
    // (WTF-8) reaches the clipboard as it is.
    const std::string quoted = windows_quote(path);
    // If the widening gives nothing, the path is still copied, read as UTF-8, where bytes that are
    // not valid turn into replacement characters.
    if (const auto wide = clearloft::windows::widen(quoted))
        return QString::fromStdWString(*wide);
    return QString::fromUtf8(quoted);
#else
    return row_menu::shell_quoted(path);
#endif
}

// The answer is fixed when the program is built and does not change while it runs.
bool offers_stay_on_file_system()
{
#ifdef Q_OS_WIN
    return false;
#else
    return true;
#endif
}

} // namespace platform_words
