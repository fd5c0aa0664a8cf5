// The user exception: thrown to abandon an operation; it carries nothing.
#ifndef CLASSLIB_CUSEREXCEPTION_H
#define CLASSLIB_CUSEREXCEPTION_H

#include <exception>

class CUserException : public std::exception {
public:
    const char* what() const noexcept override { return "user exception"; }
};

// Throws a CUserException.
[[noreturn]] inline void AfxThrowUserException() { throw CUserException(); }

#endif
