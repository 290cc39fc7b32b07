#pragma once

// Document templates: which document, frame and view classes belong
// together, and the single-document template that keeps one document and
// makes a frame for it.

#include <mfc/cmd_target.h>
#include <mfc/doc_view_types.h>
#include <mfc/string.h>

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    ~CDocTemplate() override;

    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& position) const = 0;
    virtual void AddDocument(CDocument* document);
    virtual void RemoveDocument(CDocument* document);
    /// A new document of the template's class, added to the template; null when the class cannot be made.
    virtual CDocument* CreateNewDocument();
    /// A new frame for `document` (made by LoadFrame with the template's resource id), or null.
    virtual CFrameWnd* CreateNewFrame(CDocument* document, CFrameWnd* other);
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible = TRUE);
    /// Null path: a new document (OnNewDocument). Returns the document or null.
    virtual CDocument* OpenDocumentFile(LPCWSTR path, BOOL makeVisible = TRUE) = 0;
    /// Closes every document without asking (OnCloseDocument).
    virtual void CloseAllDocuments(BOOL endSession);
    virtual BOOL SaveAllModified();
    virtual void SetDefaultTitle(CDocument* document);

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;

protected:
    CDocTemplate(UINT idResource, CRuntimeClass* documentClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass);
};

class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT idResource, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                       CRuntimeClass* viewClass);
    ~CSingleDocTemplate() override;

    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& position) const override;
    void AddDocument(CDocument* document) override;
    void RemoveDocument(CDocument* document) override;
    /// Reuses the one document when it exists (its contents are renewed);
    /// otherwise makes it and its frame, which becomes the thread's main
    /// window when there is none.
    CDocument* OpenDocumentFile(LPCWSTR path, BOOL makeVisible = TRUE) override;

protected:
    CDocument* m_pOnlyDoc = nullptr;
};
