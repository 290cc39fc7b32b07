#include <mfc/cmd_target.h>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

namespace {

bool Matches(const AFX_MSGMAP_ENTRY& entry, UINT message, int code, UINT id)
{
    const UINT entryMessage = entry.pnRegistered ? *entry.pnRegistered : entry.nMessage;
    if (entryMessage != message)
        return false;
    if (message == WM_COMMAND || message == WM_NOTIFY)
        return entry.nCode == code && id >= entry.nID && id <= entry.nLastID;
    if (message == WM_REFLECT_BASE + WM_COMMAND || message == WM_REFLECT_BASE + WM_NOTIFY)
        return entry.nCode == code;
    return true;
}

} // namespace

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(const AFX_MSGMAP* map, UINT message, int code, UINT id)
{
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nMessage; ++entry)
            if (Matches(*entry, message, code, id))
                return entry;
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // A notification comes as MAKELONG(code, WM_NOTIFY); a command's code is
    // the control's notification code (CN_COMMAND for menus and accelerators).
    UINT message = WM_COMMAND;
    int entryCode = code;
    if (code != CN_UPDATE_COMMAND_UI && HIWORD(static_cast<DWORD>(code)) == WM_NOTIFY) {
        message = WM_NOTIFY;
        entryCode = static_cast<int>(static_cast<SHORT>(LOWORD(static_cast<DWORD>(code))));
    }
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nMessage; ++entry) {
            if (!Matches(*entry, message, entryCode, id))
                continue;
            if (handlerInfo) {
                handlerInfo->pTarget = this;
                return TRUE;
            }
            AFX_MSGCALL call;
            call.message = message;
            call.nID = id;
            call.nCode = entryCode;
            call.pExtra = extra;
            if (entry->pfn(this, call))
                return TRUE;
        }
    }
    return FALSE;
}
