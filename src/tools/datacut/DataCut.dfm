object FrmDataCut: TFrmDataCut
  Left = 529
  Top = 245
  Width = 399
  Height = 272
  Caption = 'FrmDataCut'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 64
    Top = 52
    Width = 89
    Height = 13
    AutoSize = False
    Caption = '源数据文件名'
  end
  object Label2: TLabel
    Left = 64
    Top = 76
    Width = 97
    Height = 13
    AutoSize = False
    Caption = '输出数据文件名'
  end
  object Label3: TLabel
    Left = 64
    Top = 100
    Width = 89
    Height = 13
    AutoSize = False
    Caption = '原始采样点数'
  end
  object Label4: TLabel
    Left = 64
    Top = 124
    Width = 97
    Height = 13
    AutoSize = False
    Caption = '截取的采样点数'
  end
  object EdtSourceFile: TEdit
    Left = 176
    Top = 48
    Width = 121
    Height = 21
    TabOrder = 0
  end
  object EdtOutputFile: TEdit
    Left = 176
    Top = 72
    Width = 121
    Height = 21
    TabOrder = 1
  end
  object EdtOldNs: TEdit
    Left = 176
    Top = 96
    Width = 121
    Height = 21
    TabOrder = 2
  end
  object EdtNewNs: TEdit
    Left = 176
    Top = 120
    Width = 121
    Height = 21
    TabOrder = 3
  end
  object Button1: TButton
    Left = 296
    Top = 48
    Width = 41
    Height = 21
    Caption = '浏览'
    TabOrder = 4
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 296
    Top = 72
    Width = 41
    Height = 21
    Caption = '浏览'
    TabOrder = 5
    OnClick = Button2Click
  end
  object OK: TButton
    Left = 40
    Top = 168
    Width = 75
    Height = 25
    Caption = '确认'
    ModalResult = 1
    TabOrder = 6
    OnClick = OKClick
  end
  object Cancel: TButton
    Left = 168
    Top = 168
    Width = 75
    Height = 25
    Caption = '取消'
    ModalResult = 2
    TabOrder = 7
  end
  object Help: TButton
    Left = 288
    Top = 168
    Width = 75
    Height = 25
    Caption = '帮助'
    TabOrder = 8
  end
  object OpenDlg: TOpenDialog
    DefaultExt = '.sgy'
    Filter = 'SEGY数据(*.sgy,*.segy)|*.sgy;*.segy'
  end
end
