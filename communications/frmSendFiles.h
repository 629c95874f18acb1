#pragma once
// Send Files: copies chosen files into "Send Files", from where the user's
// own mail or communications program takes them, and removes them again.
#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmSendFiles : public QDialog {
    Q_OBJECT
public:
    explicit frmSendFiles(QWidget* parent = nullptr);

    // The folder File1 shows: the one chosen in Dir1.
    QString File1Path() const { return file1Path_; }

    void Form_Load();
    void Dir1_Change();
    void File1_DblClick();
    void File2_DblClick();
    // 0 add, 1 remove, 2 clear, 3 exit
    void Command1_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTreeWidgetItem* folderItem(const QString& path, const QString& label);
    void fillFolder(QTreeWidgetItem* item);
    void showStartFolder();
    void refreshSendList();

    QLabel* Image1;
    QTreeWidget* Dir1;
    QListWidget* File1;
    QListWidget* File2;
    QPushButton* Command1[4];
    QString file1Path_;
};
