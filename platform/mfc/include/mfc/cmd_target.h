#pragma once

// Command targets and message maps. A class declares DECLARE_MESSAGE_MAP() and
// its source lists its entries between BEGIN_MESSAGE_MAP(theClass, baseClass)
// and END_MESSAGE_MAP() (see <mfc/msg_map.h> for the entry macros). A map is
// searched from the most derived class to CCmdTarget; the first entry that
// matches handles the message.
//
// Commands are routed by OnCmdMsg: a frame offers a command to its active view
// (which offers it to its document and its template), then to itself, then to
// the application; CN_UPDATE_COMMAND_UI asks the same chain for a CCmdUI handler.

#include <mfc/object.h>

#include <win32/message.h>

class CCmdTarget;
class CCmdUI;

constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;
/// Reflected messages: a control's own map sees the notification it sent to its parent.
constexpr UINT WM_REFLECT_BASE = 0xBC00;

/// What a handler thunk gets: the message and, for commands and notifications,
/// the id, the code and the extra argument (CCmdUI* for updates, AFX_NOTIFY*
/// for WM_NOTIFY). A thunk stores the handler's answer in `result`.
struct AFX_MSGCALL {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT nID = 0;
    int nCode = 0;
    void* pExtra = nullptr;
    LRESULT result = 0;
};

/// Calls one handler; returns FALSE when the handler declined (ON_COMMAND_EX
/// style handlers), so that the search goes on.
using AFX_PMSGTHUNK = BOOL (*)(CCmdTarget* target, AFX_MSGCALL& call);

/// nMessage 0 ends a map. For WM_COMMAND and WM_NOTIFY entries nCode is the
/// notification code and nID..nLastID the control ids; a registered message
/// names its variable in pnRegistered.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    int nCode;
    UINT nID;
    UINT nLastID;
    AFX_PMSGTHUNK pfn;
    const UINT* pnRegistered;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

/// Asked for by OnCmdMsg to find out whether a handler exists without calling it.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

struct NMHDR;
/// The extra argument of a WM_NOTIFY routed through OnCmdMsg.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    /// Routes a command (CN_COMMAND or a control notification code with
    /// WM_COMMAND, MAKELONG(code, WM_NOTIFY) for a notification) through this
    /// target's map. With `handlerInfo` it only tells whether a handler exists.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();

    /// The first entry for the message (and the code and id for commands), searched up the maps.
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, int code, UINT id);
};

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                                  \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        using TheBaseClass = baseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {
#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, 0, 0, nullptr, nullptr                                                                                   \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]};                       \
    return &messageMap;                                                                                                \
    }

// A thunk made from a lambda: `t` is the target as ThisClass, `c` the call.
#define AFX_MSG_THUNK(body)                                                                                            \
    [](CCmdTarget* target, [[maybe_unused]] AFX_MSGCALL& c) -> BOOL {                                                  \
        [[maybe_unused]] ThisClass* t = static_cast<ThisClass*>(target);                                               \
        body;                                                                                                          \
        return TRUE;                                                                                                   \
    }

/// Handlers are named as member pointers: ON_COMMAND(ID_X, &CMyFrame::OnX).
#define ON_COMMAND(id, memberFxn) {WM_COMMAND, CN_COMMAND, (id), (id), AFX_MSG_THUNK((t->*(memberFxn))()), nullptr},
/// The handler takes the id.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                                        \
    {WM_COMMAND, CN_COMMAND, (id), (idLast), AFX_MSG_THUNK((t->*(memberFxn))(c.nID)), nullptr},
/// The handler takes the id and returns TRUE when it handled the command.
#define ON_COMMAND_EX(id, memberFxn)                                                                                   \
    {WM_COMMAND,                                                                                                       \
     CN_COMMAND,                                                                                                       \
     (id),                                                                                                             \
     (id),                                                                                                             \
     [](CCmdTarget* target, AFX_MSGCALL& c) -> BOOL {                                                                  \
         return (static_cast<ThisClass*>(target)->*(memberFxn))(c.nID);                                                \
     },                                                                                                                \
     nullptr},
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                            \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (id), (id), AFX_MSG_THUNK((t->*(memberFxn))(static_cast<CCmdUI*>(c.pExtra))),   \
     nullptr},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                              \
    {                                                                                                                  \
        WM_COMMAND,                                                                                                    \
        CN_UPDATE_COMMAND_UI,                                                                                          \
        (id),                                                                                                          \
        (idLast),                                                                                                      \
        AFX_MSG_THUNK((t->*(memberFxn))(static_cast<CCmdUI*>(c.pExtra))),                                              \
        nullptr},
#define ON_CONTROL(code, id, memberFxn)                                                                                \
    {WM_COMMAND, static_cast<int>(code), (id), (id), AFX_MSG_THUNK((t->*(memberFxn))()), nullptr},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                                                  \
    {WM_COMMAND, static_cast<int>(code), (id), (idLast), AFX_MSG_THUNK((t->*(memberFxn))(c.nID)), nullptr},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
/// The handler takes (NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn)                                                                                 \
    {WM_NOTIFY,                                                                                                        \
     static_cast<int>(code),                                                                                           \
     (id),                                                                                                             \
     (id),                                                                                                             \
     AFX_MSG_THUNK(                                                                                                    \
         (t->*(memberFxn))(static_cast<AFX_NOTIFY*>(c.pExtra)->pNMHDR, static_cast<AFX_NOTIFY*>(c.pExtra)->pResult)),  \
     nullptr},
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                                   \
    {WM_NOTIFY,                                                                                                        \
     static_cast<int>(code),                                                                                           \
     (id),                                                                                                             \
     (idLast),                                                                                                         \
     AFX_MSG_THUNK((t->*(memberFxn))(c.nID, static_cast<AFX_NOTIFY*>(c.pExtra)->pNMHDR,                                \
                                     static_cast<AFX_NOTIFY*>(c.pExtra)->pResult)),                                    \
     nullptr},
/// In the control's own map: the notification it sent to its parent, seen first by the control.
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                                             \
    {WM_REFLECT_BASE + WM_NOTIFY,                                                                                      \
     static_cast<int>(code),                                                                                           \
     0,                                                                                                                \
     0,                                                                                                                \
     AFX_MSG_THUNK(                                                                                                    \
         (t->*(memberFxn))(static_cast<AFX_NOTIFY*>(c.pExtra)->pNMHDR, static_cast<AFX_NOTIFY*>(c.pExtra)->pResult)),  \
     nullptr},
#define ON_CONTROL_REFLECT(code, memberFxn)                                                                            \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<int>(code), 0, 0, AFX_MSG_THUNK((t->*(memberFxn))()), nullptr},
/// The handler takes (WPARAM, LPARAM) and returns LRESULT.
#define ON_MESSAGE(message, memberFxn)                                                                                 \
    {(message), 0, 0, 0, AFX_MSG_THUNK(c.result = (t->*(memberFxn))(c.wParam, c.lParam)), nullptr},
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                             \
    {0xC000, 0, 0, 0, AFX_MSG_THUNK(c.result = (t->*(memberFxn))(c.wParam, c.lParam)), &(nMessageVariable)},
/// In a thread's (an application's) map: the handler takes (WPARAM, LPARAM).
#define ON_THREAD_MESSAGE(message, memberFxn)                                                                          \
    {(message), 0, 0, 0, AFX_MSG_THUNK((t->*(memberFxn))(c.wParam, c.lParam)), nullptr},
#define ON_REGISTERED_THREAD_MESSAGE(nMessageVariable, memberFxn)                                                      \
    {0xC000, 0, 0, 0, AFX_MSG_THUNK((t->*(memberFxn))(c.wParam, c.lParam)), &(nMessageVariable)},
