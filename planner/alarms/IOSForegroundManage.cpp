#include "IOSForegroundManage.h"

IOSForegroundManage::IOSForegroundManage(QObject *parent)
    : QObject(parent)
{
    // A second holder leaves the first one in place.
    if (!s_instance)
        s_instance = this;
}

IOSForegroundManage::~IOSForegroundManage() = default;
