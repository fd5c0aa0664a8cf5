// The main window's one-second timer, as the error report sees it: stopped
// while a report's boxes are up, running from the end of the first report on.
// The main window implements it and hands it down.
#ifndef SFP_WIDGETS_TICKTIMER_H
#define SFP_WIDGETS_TICKTIMER_H

class CTickTimer {
public:
    virtual void StopTicks() = 0;
    virtual void StartTicks() = 0;

protected:
    ~CTickTimer() = default;
};

#endif
