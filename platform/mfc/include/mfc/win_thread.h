#pragma once

// MFC's thread objects. A thread made from a run-time class runs InitInstance
// and then Run (or ExitInstance when InitInstance fails); one made from a
// function runs the function. When it ends, an object with m_bAutoDelete set
// (the default) deletes itself; the destructor closes the thread handle, so an
// owner that waits for m_hThread clears m_bAutoDelete first and deletes the
// object itself.

#include <mfc/cmd_target.h>

#include <win32/message.h>
#include <win32/thread.h>

using AFX_THREADPROC = UINT (*)(LPVOID parameter);

class CWnd;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    CWinThread(AFX_THREADPROC procedure, LPVOID parameter);
    ~CWinThread() override;

    /// Starts the thread (suspended with CREATE_SUSPENDED).
    BOOL CreateThread(DWORD createFlags = 0, UINT stackSize = 0, LPSECURITY_ATTRIBUTES attributes = nullptr);
    DWORD ResumeThread();
    DWORD SuspendThread();
    int GetThreadPriority();
    BOOL SetThreadPriority(int priority);
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);
    operator HANDLE() const { return m_hThread; }

    virtual BOOL InitInstance();
    /// The message loop: offers each message to PreTranslateMessage (also in the
    /// modal loops and pumping waits of the thread), calls OnIdle when the queue
    /// is empty, and ends with ExitInstance at WM_QUIT.
    virtual int Run();
    /// TRUE when the message was handled: a thread message by the map's
    /// ON_THREAD_MESSAGE entry, a window message by PreTranslateMessage of the
    /// window it is for or one of its parents (accelerators, tooltips).
    virtual BOOL PreTranslateMessage(MSG* message);
    virtual BOOL PumpMessage();
    /// Called with 0, 1, ... while the queue stays empty; FALSE stops it until
    /// the next message.
    virtual BOOL OnIdle(LONG count);
    /// Returns the exit code of the WM_QUIT that ended Run.
    virtual int ExitInstance();
    /// Deletes the object when m_bAutoDelete is set.
    virtual void Delete();

    /// The thread's main window: its destruction ends the thread's loop.
    CWnd* m_pMainWnd = nullptr;
    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    BOOL m_bAutoDelete = TRUE;
    MSG m_msgCur{};
    AFX_THREADPROC m_pfnThreadProc = nullptr;
    LPVOID m_pThreadParams = nullptr;
};

/// Starts `procedure(parameter)` on a new thread object.
CWinThread* AfxBeginThread(AFX_THREADPROC procedure, LPVOID parameter, int priority = THREAD_PRIORITY_NORMAL,
                           UINT stackSize = 0, DWORD createFlags = 0, LPSECURITY_ATTRIBUTES attributes = nullptr);
/// Makes an object of the class (which must be dynamically creatable and derive
/// from CWinThread) and starts it; null when it cannot.
CWinThread* AfxBeginThread(CRuntimeClass* threadClass, int priority = THREAD_PRIORITY_NORMAL, UINT stackSize = 0,
                           DWORD createFlags = 0, LPSECURITY_ATTRIBUTES attributes = nullptr);
/// The thread object of the calling thread, or null.
CWinThread* AfxGetThread();

namespace mfc {
/// Makes `thread` the calling thread's object (the application object does
/// this for the thread that constructs it); returns the previous one.
CWinThread* SetCurrentThreadObject(CWinThread* thread);
} // namespace mfc
