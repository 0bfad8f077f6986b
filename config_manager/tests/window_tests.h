// The window's Qt Test suites, run by window_test_main.cpp under the
// offscreen platform (optionally at another logical resolution).
#pragma once

#include <QObject>
#include <QTemporaryDir>

namespace trimset::test {

// The logical resolution the run was asked for (96 unless --dpi is given).
extern int g_requested_dpi;

// An aircraft folder with the program's pictures and the given files.
class WindowAircraft {
   public:
    WindowAircraft();
    QString path() const { return folder_.path(); }
    void Write(const QString& relative, const QByteArray& bytes) const;
    QByteArray Read(const QString& relative) const;
    void Remove(const QString& relative) const;
    // Every file with its bytes.
    QMap<QString, QByteArray> Snapshot() const;

   private:
    QTemporaryDir folder_;
};

class WindowTest : public QObject {
    Q_OBJECT

   private slots:
    void init();
    void cleanup();
    void layoutKeepsItsPixelSizes();
    void startUpFillsEveryControlBeforeShowing();
    void typingKeepsTheTextUntilTheEntryEnds();
    void anUnreadableEntryKeepsTheStoredWeightExactly();
    void theOptionStaysWhenItsFileCannotBeCopied();
    void focusSelectsTheWholeText();
    void unitCheckBoxSwitchesWhatIsShown();
    void flashTimerTogglesTotalAndMessage();
    void draggingWithTheLeftButtonOnly();
    void exitWritesNothing();
    void eachImageButtonRunsItsOwnCommand();
    void saveAndResetThroughTheButtons();
    void failedSaveSaysWhichFiles();
    void missingPicturesAreNamedAndButtonsStillWork();
    void cgLineAndPointComeFromTheCore();
    void cgLineBlinksOutsideItsLimits();
    void cgNotAvailableDrawsNoPoint();
};

class ImageButtonTest : public QObject {
    Q_OBJECT

   private slots:
    void init();
    void cleanup();
    void bandsFollowEnterPressReleaseLeave();
    void disabledButtonIgnoresTheMouse();
    void aClickIsAPressAndAReleaseOnTheButton();
    void aHeldPressShowsPressedOnlyOverTheButton();
    void doubleClickRunsTheCommandAgain();
    void paintingBeforeSetUpDrawsNothing();
    void closeButtonBandsAndExit();
    void aBitmapWithoutTheBandReportsOnce();
    void picturesHaveTheSizesOfTheirBands();
};

}  // namespace trimset::test
