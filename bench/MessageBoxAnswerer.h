// Presses OK in every message box the program opens, as soon as the box shows,
// the way a quick user would; keeps the boxes' texts. Measurement tooling only:
// it watches the Qt application from outside the program's code and costs no
// wake-up while no box is open.
#ifndef SFP_BENCH_MESSAGEBOXANSWERER_H
#define SFP_BENCH_MESSAGEBOXANSWERER_H

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class MessageBoxAnswerer : public QObject {
public:
    // Watches every widget of the running Qt application.
    MessageBoxAnswerer();
    ~MessageBoxAnswerer() override;

    const std::vector<std::string>& Texts() const { return m_texts; }
    // Called after each box has been answered and has gone.
    void OnAnswered(std::function<void()> callback) { m_onAnswered = std::move(callback); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::string> m_texts;
    std::function<void()> m_onAnswered;
};

#endif
