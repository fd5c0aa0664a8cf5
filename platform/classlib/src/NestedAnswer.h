// An answer a test gives from inside a nested message loop, as a user answers a
// box or a menu from inside its loop: timer ticks and posted messages arrive
// meanwhile, and the handler may act again before it answers.
#ifndef CLASSLIB_SRC_NESTEDANSWER_H
#define CLASSLIB_SRC_NESTEDANSWER_H

#include <QCoreApplication>
#include <QEventLoop>

#include <functional>
#include <memory>

namespace classlib::detail {

// `ask`'s answer, or `abandoned` when the loop is ended from outside before it
// answered (the program quits).
template <class Answer>
Answer AnswerFromNestedLoop(std::function<Answer()> ask, Answer abandoned)
{
    struct State {
        bool done = false;
        bool abandoned = false;
        Answer answer;
        QEventLoop* loop = nullptr;
    };
    auto state = std::make_shared<State>();
    state->answer = abandoned;
    QEventLoop loop;
    state->loop = &loop;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [state, ask] {
            if (state->abandoned) {
                return;
            }
            state->answer = ask();
            state->done = true;
            if (state->loop != nullptr) {
                state->loop->quit();
            }
        },
        Qt::QueuedConnection);
    loop.exec();
    state->loop = nullptr;
    if (!state->done) {
        state->abandoned = true;
    }
    return state->answer;
}

} // namespace classlib::detail

#endif
