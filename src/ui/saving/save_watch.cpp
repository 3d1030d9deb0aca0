#include "ui/saving/save_watch.h"

#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QWidget>

#include <cstdio>

#include "core/saving/save_messages.h"

namespace {

using Clock = SettingsSaver::Clock;

// An attempt under way when the end's patience runs out may still wait for the lock for this
// long, and write a little after.
constexpr auto kLastAttempt = std::chrono::seconds(6);

// The system's words, mid-sentence.
std::string midSentence(const std::string& reason)
{
    QString text = QString::fromStdString(reason);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text.toStdString();
}

// The settings file's path as the player reads it.
std::string shownPath(const std::filesystem::path& path)
{
    return QFile::decodeName(path.c_str()).toStdString();
}

} // namespace

SaveWatch::SaveWatch(ScoreBook& book, std::filesystem::path file, QWidget* window)
    : QObject(window), book_(book), window_(window), saver_(std::move(file))
{
    saver_.whenSaved([this] {
        newsComing_ = true;
        QMetaObject::invokeMethod(this, &SaveWatch::takeNews, Qt::QueuedConnection);
    });
}

SaveWatch::~SaveWatch()
{
    saver_.whenSaved(nullptr);
}

bool SaveWatch::load()
{
    return saver_.load(book_);
}

void SaveWatch::save(std::optional<Option> chosen)
{
    saver_.save(book_, chosen);
}

void SaveWatch::takeNews()
{
    newsComing_ = false;
    const SaveNews news = saver_.collect(book_);
    if (sessionWait_ && saver_.idle())
        sessionWait_->quit();
    if (news.tableChanged)
        emit tableChanged();
    if (!ending_) {
        if (news.tellFailure)
            tell("saveFailure", QString::fromStdString(saveFailureMessage(
                                    shownPath(path()), midSentence(news.result.reason))));
        if (news.tellUnlocked)
            tell("saveUnlocked", QString::fromStdString(saveUnlockedMessage(
                                     shownPath(path()),
                                     midSentence(news.result.unlockedBecause))));
        return;
    }
    if (!saver_.idle() || question_)
        return;
    const std::string lost = saver_.unsaved();
    if (lost.empty()) {
        emit readyToEnd();
    } else if (*ending_ == Ending::ByPlayer) {
        ask(QString::fromStdString(lost));
    } else {
        reportLoss(saver_.failureReason(), lost);
        emit readyToEnd();
    }
}

void SaveWatch::tell(const QString& objectName, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, "Lexipeek", text, QMessageBox::Ok, window_);
    box->setObjectName(objectName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    told_ = box;
}

// Quitting would lose what no save could write: the player chooses.  Trying again (the
// default, and what Escape does, so that nothing is lost by a key pressed in haste) makes
// another save, and asks again should that one fail too.
void SaveWatch::ask(const QString& lost)
{
    if (told_)
        told_->close();
    question_ = new QMessageBox(
        QMessageBox::Warning, "Lexipeek",
        QString::fromStdString(unsavedAtEndQuestion(
            shownPath(path()), midSentence(saver_.failureReason()), lost.toStdString())),
        QMessageBox::NoButton, window_);
    question_->setObjectName("unsavedAtEnd");
    question_->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* again = question_->addButton(kTryAgain, QMessageBox::AcceptRole);
    again->setObjectName("tryAgain");
    QPushButton* quit = question_->addButton(kQuitWithoutSaving, QMessageBox::DestructiveRole);
    quit->setObjectName("quitWithoutSaving");
    question_->setDefaultButton(again);
    question_->setEscapeButton(again);
    // Closed without a button (by the session, say), it counts as its Escape: trying again.
    connect(question_, &QDialog::finished, this, [this, box = question_.data(), quit] {
        if (!ending_ || *ending_ != Ending::ByPlayer || question_ != box)
            return;
        question_ = nullptr;  // gone, though deleted only later
        if (box->clickedButton() == quit)
            emit readyToEnd();
        else
            saver_.save(book_);
    });
    question_->open();
}

void SaveWatch::reportLoss(const std::string& reason, const std::string& lost)
{
    lost_ = true;
    const QByteArray why = QString::fromStdString(midSentence(reason)).toLocal8Bit();
    std::fputs(lossReport(path().string(), why.toStdString(), lost).c_str(), stderr);
    std::fflush(stderr);
}

void SaveWatch::dropQuestion()
{
    if (QMessageBox* question = question_) {
        question_ = nullptr;
        question->close();
    }
}

bool SaveWatch::end(Ending how)
{
    if (ending_) {
        if (how == Ending::FromOutside && *ending_ == Ending::ByPlayer) {
            ending_ = Ending::FromOutside;
            dropQuestion();
            saver_.saveBeforeEnd(book_, Clock::now() + SettingsSaver::kEndPatience);
        }
        return false;
    }
    if (saver_.idle() && saver_.unsaved().empty())
        return true;
    ending_ = how;
    if (how == Ending::ByPlayer)
        saver_.save(book_);
    else
        saver_.saveBeforeEnd(book_, Clock::now() + SettingsSaver::kEndPatience);
    return false;
}

void SaveWatch::endNow()
{
    ending_ = Ending::FromOutside;
    dropQuestion();
    const auto deadline = Clock::now() + SettingsSaver::kEndPatience;
    saver_.saveBeforeEnd(book_, deadline);
    if (!saver_.waitUntilIdle(deadline + kLastAttempt)) {
        reportLoss(kSaveNotEnded, kChangesSinceLastSave);
        return;
    }
    saver_.collect(book_);
    if (const std::string lost = saver_.unsaved(); !lost.empty())
        reportLoss(saver_.failureReason(), lost);
}

// The session waits for the answer, and the player need not: the event loop runs meanwhile,
// so that the window goes on answering as it does for every save, until the last save has
// ended and its news is in.
void SaveWatch::finishForSession()
{
    if (saver_.idle() && !newsComing_)
        return;
    QEventLoop waiting;
    sessionWait_ = &waiting;
    QTimer::singleShot(kLastAttempt, &waiting, &QEventLoop::quit);
    waiting.exec();
    sessionWait_ = nullptr;
}
