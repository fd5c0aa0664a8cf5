/*
 * Looks up a session's state in place, so callers can modify it.
 */
#include "CSessionTable.h"

SSessionState* CSessionTable::Find(ViSession vi)
{
    const auto it = m_sessions.find(vi);
    return it == m_sessions.end() ? nullptr : &it->second;
}
