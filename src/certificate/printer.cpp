/*
 * Finds the printing module at run time with dlopen and hands out its entry table. The first call
 * to printingModule does the loading, and its result, null included, is kept for the rest of the
 * program.
 */
#include "certificate/printer.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>

#include <dlfcn.h>

namespace qm {

namespace {

Q_LOGGING_CATEGORY(lcModule, "quillomath.certificate", QtWarningMsg)

const char kModule[] = "libquillomath-print.so";

const PrintingModule* load()
{
    // In the program's folder; where a test has linked the module in, that copy.
    const QByteArray beside = QFile::encodeName(QCoreApplication::applicationDirPath()) + '/' + QM_PRINT_MODULE;
    void* handle = dlopen(beside.constData(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOLOAD only finds a copy already loaded into the process under kModule's name; it never
    // loads one.
    if (!handle)
        handle = dlopen(kModule, RTLD_NOW | RTLD_NOLOAD);
    if (!handle) {
        qCWarning(lcModule) << "no printing module:" << dlerror();
        return nullptr;
    }
    using Entry = const PrintingModule* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, "quillomathPrinting"));
    return entry ? entry() : nullptr;
}

}  // namespace

const PrintingModule* printingModule()
{
    static const PrintingModule* const module = load();
    return module;
}

QString printerName()
{
    const PrintingModule* m = printingModule();
    return m ? m->printerName() : QString();
}

}  // namespace qm
