/*
 * Turns the system's error number of a failed save into one Chinese sentence: a known number gets
 * fixed text, and any other gets a generic sentence with the system's own words appended.
 */
#include "save_failure_reason.h"

#include <cerrno>

QString SaveFailureReason(int systemError, const QString& systemWords) {
    switch (systemError) {
        case EACCES:
        case EPERM:
            return QStringLiteral("没有权限：不允许在这个文件夹里写入，或这个文件不能改写。");
        case EROFS:
            return QStringLiteral("文件系统是只读的，不能写入。");
        case ENOSPC:
            return QStringLiteral("磁盘已满，没有空间保存图片。");
#ifdef EDQUOT
        case EDQUOT:
            return QStringLiteral("超出了磁盘配额，没有空间保存图片。");
#endif
        case EFBIG:
            return QStringLiteral("文件超出了允许的大小。");
        case ENAMETOOLONG:
            return QStringLiteral("文件名太长，请换一个短一些的文件名。");
        case ENOENT:
            return QStringLiteral("文件夹不存在。");
        case ENOTDIR:
            return QStringLiteral("路径中有一项不是文件夹。");
        case EISDIR:
            return QStringLiteral("这个名字已经是一个文件夹。");
        // A busy device and a busy executable (where ETXTBSY exists) share one sentence.
        case EBUSY:
#ifdef ETXTBSY
        case ETXTBSY:
#endif
            return QStringLiteral("文件正在被占用。");
        case EIO:
            return QStringLiteral("读写磁盘时出错。");
        default:
            break;
    }
    // Left empty when the system gave no words, so no dangling colon appears.
    const QString words = systemWords.isEmpty() ? QString() : QStringLiteral("：") + systemWords;
    // Zero means the system gave no number, so none is shown.
    if (systemError == 0) return QStringLiteral("写入文件时出错") + words + QStringLiteral("。");
    return QStringLiteral("系统错误（编号 %1）").arg(systemError) + words + QStringLiteral("。");
}
