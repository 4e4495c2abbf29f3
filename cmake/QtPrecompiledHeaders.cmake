# SPDX-License-Identifier: MIT
# Qt's headers, and the standard library's most used, are parsed once per build instead of once per
# source file: every target that uses Qt reuses one precompiled header, made with the lowest Qt
# library. It holds the headers that the windows, the printing and their tests include most often;
# a source still includes what it uses, and the layers below the windows (built without Qt) have no
# precompiled header at all, so that a toolkit include there still fails the Qt-free build.
# VELMORA_PRECOMPILE_HEADERS=OFF builds without it.
option(VELMORA_PRECOMPILE_HEADERS "Parse Qt's headers once for all the Qt targets" ON)

set(velmora_precompiled_host velmora_qtsupport)

# Called once, on the host library, after it is defined.
function(velmora_precompile_qt_headers)
  if(NOT VELMORA_PRECOMPILE_HEADERS)
    return()
  endif()
  target_precompile_headers(${velmora_precompiled_host} PRIVATE
    <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <set> <string> <string_view>
    <utility> <vector>
    <QAccessible> <QApplication> <QByteArray> <QCheckBox> <QComboBox> <QCoreApplication> <QDateTime>
    <QDir> <QFile> <QFileDialog> <QFileInfo> <QGroupBox> <QHBoxLayout> <QImage> <QLabel> <QLineEdit>
    <QMessageBox> <QPainter> <QPointer> <QProcess> <QPushButton> <QRadioButton> <QRegularExpression>
    <QSpinBox> <QString> <QStringList> <QTemporaryDir> <QThread> <QTimer> <QVBoxLayout> <QVariant>
    <QWidget>)
endfunction()

# Every other target that uses Qt: velmora_reuse_qt_headers(TARGET…).
function(velmora_reuse_qt_headers)
  if(NOT VELMORA_PRECOMPILE_HEADERS)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM ${velmora_precompiled_host})
  endforeach()
endfunction()
