#include <mfc/win_thread.h>

#include <mfc/wnd.h>

#include <win32/handle.h>
#include <win32/message_loop.h>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {

thread_local CWinThread* currentThread = nullptr;

DWORD ThreadEntry(LPVOID parameter)
{
    auto* thread = static_cast<CWinThread*>(parameter);
    currentThread = thread;
    DWORD result;
    if (thread->m_pfnThreadProc)
        result = thread->m_pfnThreadProc(thread->m_pThreadParams);
    else
        result = static_cast<DWORD>(thread->InitInstance() ? thread->Run() : thread->ExitInstance());
    currentThread = nullptr;
    thread->Delete();
    return result;
}

} // namespace

CWinThread::CWinThread() = default;

CWinThread::CWinThread(AFX_THREADPROC procedure, LPVOID parameter)
    : m_pfnThreadProc(procedure), m_pThreadParams(parameter)
{
}

CWinThread::~CWinThread()
{
    if (m_hThread)
        CloseHandle(m_hThread);
}

BOOL CWinThread::CreateThread(DWORD createFlags, UINT stackSize, LPSECURITY_ATTRIBUTES attributes)
{
    // Always made suspended: a thread that ran at once could end and delete this
    // object before its handle and id were stored in it.
    m_hThread = ::CreateThread(attributes, stackSize, ThreadEntry, this, createFlags | CREATE_SUSPENDED, &m_nThreadID);
    if (!m_hThread)
        return FALSE;
    if (!(createFlags & CREATE_SUSPENDED))
        ::ResumeThread(m_hThread);
    return TRUE;
}

DWORD CWinThread::ResumeThread()
{
    return ::ResumeThread(m_hThread);
}

DWORD CWinThread::SuspendThread()
{
    return ::SuspendThread(m_hThread);
}

int CWinThread::GetThreadPriority()
{
    return ::GetThreadPriority(m_hThread);
}

BOOL CWinThread::SetThreadPriority(int priority)
{
    return ::SetThreadPriority(m_hThread, priority);
}

BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostThreadMessageW(m_nThreadID, message, wParam, lParam);
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::Run()
{
    // The layer's own loops (modal ones, pumping waits) ask the thread object too.
    win32::SetMessageFilter([this](MSG& message) { return PreTranslateMessage(&message) != FALSE; });
    for (;;) {
        MSG message{};
        for (LONG idleCount = 0; !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);)
            if (!OnIdle(idleCount++))
                break;
        if (!PumpMessage()) {
            win32::SetMessageFilter(nullptr);
            return ExitInstance();
        }
    }
}

BOOL CWinThread::PreTranslateMessage(MSG* message)
{
    if (!message->hwnd) {
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), message->message, 0, 0);
        if (!entry)
            return FALSE;
        AFX_MSGCALL call;
        call.message = message->message;
        call.wParam = message->wParam;
        call.lParam = message->lParam;
        entry->pfn(this, call);
        return TRUE;
    }
    return CWnd::WalkPreTranslateTree(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, message);
}

BOOL CWinThread::PumpMessage()
{
    if (!GetMessageW(&m_msgCur, nullptr, 0, 0))
        return FALSE;
    win32::ProcessMessage(m_msgCur);
    return TRUE;
}

BOOL CWinThread::OnIdle(LONG)
{
    return FALSE;
}

int CWinThread::ExitInstance()
{
    return static_cast<int>(m_msgCur.wParam);
}

void CWinThread::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

CWinThread* AfxGetThread()
{
    return currentThread;
}

CWinThread* mfc::SetCurrentThreadObject(CWinThread* thread)
{
    std::swap(thread, currentThread);
    return thread;
}

namespace {

CWinThread* Start(CWinThread* thread, int priority, UINT stackSize, DWORD createFlags, LPSECURITY_ATTRIBUTES attributes)
{
    if (!thread->CreateThread(createFlags | CREATE_SUSPENDED, stackSize, attributes)) {
        thread->Delete();
        return nullptr;
    }
    thread->SetThreadPriority(priority);
    if (!(createFlags & CREATE_SUSPENDED))
        thread->ResumeThread();
    return thread;
}

} // namespace

CWinThread* AfxBeginThread(AFX_THREADPROC procedure, LPVOID parameter, int priority, UINT stackSize, DWORD createFlags,
                           LPSECURITY_ATTRIBUTES attributes)
{
    if (!procedure)
        return nullptr;
    return Start(new CWinThread(procedure, parameter), priority, stackSize, createFlags, attributes);
}

CWinThread* AfxBeginThread(CRuntimeClass* threadClass, int priority, UINT stackSize, DWORD createFlags,
                           LPSECURITY_ATTRIBUTES attributes)
{
    if (!threadClass || !threadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread)))
        return nullptr;
    auto* thread = static_cast<CWinThread*>(threadClass->CreateObject());
    if (!thread)
        return nullptr;
    return Start(thread, priority, stackSize, createFlags, attributes);
}
